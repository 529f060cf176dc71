/*
 * Drives the composition window of a started solvo the way a user would, through its line edits,
 * unit list, tab bar and buttons, and checks what the window and the document show afterwards.
 * Each test builds a Started, which runs the full start-up and takes the one composition view and
 * the first document. On destruction, Started clears the modified flag before Finish. Typing goes
 * through Started::Type, which focuses a field and selects its text so the keys replace it. Unit
 * choices are made with setCurrentIndex followed by a hand-emitted activated signal.
 */
#include "GuiTestFixture.h"

#include "app/CommandActions.h"
#include "app/SolvoApplication.h"
#include "solution/CChildFrame.h"
#include "solution/CSolvoView.h"
#include "solution/DocumentManager.h"
#include "solution/SolvoDocument.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QtTest>

class CompositionViewTest : public QObject {
    Q_OBJECT

private:
    // The composition window of the new solution that start-up opens.
    struct Started {
        solvo::SolvoApplication solvo;
        solvo::CSolvoView* view = nullptr;
        solvo::SolvoDocument* document = nullptr;

        Started()
        {
            solvo::test::StartFully(solvo);
            view = solvo.MainFrame()->findChild<solvo::CSolvoView*>();
            // Start-up's new solution is the first document the manager holds.
            document = solvo.Documents()->Documents().front();
        }
        ~Started()
        {
            // Nothing to save: the test's solution is thrown away.
            document->Data().SetModified(false);
            // Comes after the flag is cleared; with the flag still set, closing would stop to ask
            // about saving.
            solvo.Finish();
        }

        template <typename Widget>
        Widget* Find(const char* name) const
        {
            // Looked up anywhere below the view by type and object name; null when nothing
            // matches.
            return view->findChild<Widget*>(QString::fromLatin1(name));
        }

        QLineEdit* Type(const char* field, const QString& text) const
        {
            QLineEdit* edit = Find<QLineEdit>(field);
            edit->setFocus();
            // Selecting everything first makes the typed text replace the field's value instead of
            // going in at the caret.
            edit->selectAll();
            QTest::keyClicks(edit, text);
            return edit;
        }
    };

private slots:
    void initTestCase()
    {
        // Start-up goes straight to the solution.
        QSettings().setValue(QStringLiteral("Settings/ShowTipOfTheDay"), 0);
    }

    void keeps_typed_text_while_recomputing()
    {
        Started s;
        QVERIFY(s.view != nullptr);
        // The key clicks and focus changes below need an active window; the wait fails the test if
        // it never becomes active.
        s.view->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.view->window()));
        s.Type("formula", QStringLiteral("NaCl"));
        // Typing the formula fills in the molar mass, and the mass below is computed from that
        // 58.44 g/mol.
        QVERIFY(s.Find<QLineEdit>("molarMass")->text().startsWith(QStringLiteral("58.44")));
        s.Type("finalVolume", QStringLiteral("250"));

        // Comma-decimal input: 0.10 M × 58.44 g/mol × 0.250 L = 1.461 g, which the mass field is
        // expected to show as 1.5.
        QLineEdit* concentration = s.Type("concentration", QStringLiteral("0,10"));
        QCOMPARE(concentration->text(), QStringLiteral("0,10"));
        // The recompute after each key must leave the caret at the end of the four typed
        // characters.
        QCOMPARE(concentration->cursorPosition(), 4);
        QCOMPARE(s.Find<QLineEdit>("mass")->text(), QStringLiteral("1.5"));
        QVERIFY(s.document->IsModified());
        QCOMPARE(s.document->Data().GetCurrentComponent().GetConcentration(solvo::ConcentrationUnit::Molar), 0.1);

        // A digit typed in the middle: the caret stays after it while the mass follows.
        concentration->setCursorPosition(1);
        // With the caret after the first character, the 0 goes in at that position, giving 00,10.
        QTest::keyClick(concentration, Qt::Key_0);
        QCOMPARE(concentration->text(), QStringLiteral("00,10"));
        concentration->setCursorPosition(0);
        QTest::keyClick(concentration, Qt::Key_1);
        QCOMPARE(concentration->text(), QStringLiteral("100,10"));
        // Typing at the very start gives 100,10, and the caret must sit just after the new digit
        // even though the mass changed.
        QCOMPARE(concentration->cursorPosition(), 1);
        // 100.10 M × 58.44 g/mol × 0.250 L = 1462.46 g, expected in exponent form as 1.4625e+03.
        QCOMPARE(s.Find<QLineEdit>("mass")->text(), QStringLiteral("1.4625e+03"));

        // Leaving the field reformats it with the digits typed.
        s.Find<QLineEdit>("name")->setFocus();
        // Losing focus turns the comma into a point and keeps the typed digits; the caret goes
        // back to the start.
        QCOMPARE(concentration->text(), QStringLiteral("100.10"));
        QCOMPARE(concentration->cursorPosition(), 0);
    }

    void adds_and_removes_components()
    {
        Started s;
        s.Type("name", QStringLiteral("salt"));
        auto* tabs = s.Find<QTabBar>("tabs");
        QCOMPARE(tabs->tabText(0), QStringLiteral("salt"));

        // A new component gets a numbered default name, becomes the current tab and shows an empty
        // name field.
        QTest::mouseClick(s.Find<QPushButton>("addSubstance"), Qt::LeftButton);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("substance 2"));
        QCOMPARE(tabs->currentIndex(), 1);
        // Every unit but x and % v/v.
        QCOMPARE(s.Find<QComboBox>("concentrationUnit")->count(), 13);
        QCOMPARE(s.Find<QLineEdit>("name")->text(), QString());

        // Switching tabs reloads the form from that component and makes it the document's current
        // one.
        tabs->setCurrentIndex(0);
        QCOMPARE(s.Find<QLineEdit>("name")->text(), QStringLiteral("salt"));
        QCOMPARE(s.document->Data().CurrentComponent(), 0);

        // Removes the current component, the salt at index 0, so the remaining one keeps its
        // default label.
        QTest::mouseClick(s.Find<QPushButton>("removeSubstance"), Qt::LeftButton);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("substance 2"));
        // With a single component the unit list has 14 entries again, one more than with two.
        QCOMPARE(s.Find<QComboBox>("concentrationUnit")->count(), 14);
        QCOMPARE(s.document->Data().GetComponentCount(), 1);
    }

    void a_unit_stays_beside_its_value_when_a_substance_is_added()
    {
        Started s;
        s.Type("name", QStringLiteral("sodium chloride"));
        auto* unit = s.Find<QComboBox>("concentrationUnit");
        // Looked up by text because the list's contents change with the number of components.
        const int percent = unit->findText(QStringLiteral("% w/v"));
        unit->setCurrentIndex(percent);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is raised by hand to make the view take the unit.
        emit unit->activated(percent);
        s.Type("concentration", QStringLiteral("0.900"));

        // Adding a component rebuilds the unit list; going back to the first tab checks that its
        // value and unit survived and that x stays out while two components exist.
        QTest::mouseClick(s.Find<QPushButton>("addSubstance"), Qt::LeftButton);
        s.Find<QTabBar>("tabs")->setCurrentIndex(0);
        QCOMPARE(s.Find<QLineEdit>("concentration")->text(), QStringLiteral("0.900"));
        QCOMPARE(unit->currentText(), QStringLiteral("% w/v"));
        QCOMPARE(unit->findText(QStringLiteral("x")), -1);
    }

    void marks_a_value_the_recipe_had_to_assume()
    {
        Started s;
        s.Type("name", QStringLiteral("nitric acid"));
        s.Type("formula", QStringLiteral("HNO_3"));
        QLineEdit* concentration = s.Find<QLineEdit>("concentration");
        // The mark is an action the view attaches to the line edit under this object name; before
        // any note it may not exist at all.
        const auto mark = [](QLineEdit* edit) {
            return edit->findChild<QAction*>(QStringLiteral("recipeNote"));
        };
        QCOMPARE(concentration->toolTip(), QString());
        QVERIFY(mark(concentration) == nullptr || !mark(concentration)->isVisible());

        auto* unit = s.Find<QComboBox>("concentrationUnit");
        // Uses the enum value as the list index, which relies on the list following the enum's
        // order while one component is shown.
        unit->setCurrentIndex(static_cast<int>(solvo::ConcentrationUnit::PercentWW));
        emit unit->activated(unit->currentIndex());
        const QString note = QStringLiteral("No density table for nitric acid: 1 g/mL was assumed; "
                                            "the amount of a concentrated stock may be far off.");
        // Percent by weight needs a density; with no table for this substance the same note goes
        // on the field's tooltip and on the mark.
        QCOMPARE(concentration->toolTip(), note);
        QVERIFY(mark(concentration) != nullptr);
        QVERIFY(mark(concentration)->isVisible());
        QCOMPARE(mark(concentration)->toolTip(), note);

        // Going back to molar needs no assumption, so the tooltip is cleared and the mark hidden.
        unit->setCurrentIndex(static_cast<int>(solvo::ConcentrationUnit::Molar));
        emit unit->activated(unit->currentIndex());
        QCOMPARE(concentration->toolTip(), QString());
        QVERIFY(!mark(concentration)->isVisible());
    }

    void weighs_an_assay_and_offers_percent_by_volume_with_a_pure_density()
    {
        Started s;
        s.Type("formula", QStringLiteral("NaCl"));
        s.Type("finalVolume", QStringLiteral("1000"));
        auto* unit = s.Find<QComboBox>("concentrationUnit");
        unit->setCurrentIndex(unit->findText(QStringLiteral("% w/v")));
        emit unit->activated(unit->currentIndex());
        s.Type("concentration", QStringLiteral("0.9000"));
        s.Type("purity", QStringLiteral("99.5"));
        // 0.9000 % w/v of 1000 mL is 9.000 g of NaCl; at 99.5 % purity 9.000 / 0.995 = 9.045 g
        // must be weighed.
        QCOMPARE(s.Find<QLineEdit>("mass")->text(), QStringLiteral("9.045"));

        // Percent by volume is offered only once a density of the pure substance is known.
        QCOMPARE(unit->findText(QStringLiteral("% v/v")), -1);
        s.Type("pureDensity", QStringLiteral("2.165"));
        // It goes in second to last, so the normality unit stays at the end.
        QCOMPARE(unit->findText(QStringLiteral("% v/v")), unit->count() - 2);
        QCOMPARE(unit->itemText(unit->count() - 1), QStringLiteral("N (eq/L)"));
    }

    void every_new_composition_window_offers_the_concentration_calculator()
    {
        Started s;
        QVERIFY(solvo::test::ButtonWithText(*s.view, QStringLiteral("concentration"))->isEnabled());
        // New opens a second solution whose composition window becomes the active MDI subwindow.
        s.solvo.MainFrame()->Commands().newFile->trigger();
        auto* second = qobject_cast<solvo::CChildFrame*>(s.solvo.MainFrame()->MdiArea()->activeSubWindow());
        QVERIFY(second != nullptr && second->widget() != s.view);
        QVERIFY(solvo::test::ButtonWithText(*second->widget(), QStringLiteral("concentration"))->isEnabled());
        // Cleared by hand, because Started's destructor clears only the first document.
        second->Document()->Data().SetModified(false);
    }

    void keeps_its_width_however_many_components_it_holds()
    {
        Started s;
        // The composition window fits the form exactly, so the form's size is the window's.
        const QSize form = s.view->sizeHint();
        auto* add = s.Find<QPushButton>("addSubstance");
        // Starting from one component, 29 clicks make 30 tabs.
        for (int i = 1; i < 30; ++i)
            QTest::mouseClick(add, Qt::LeftButton);
        auto* tabs = s.Find<QTabBar>("tabs");
        QCOMPARE(tabs->count(), 30);
        QCOMPARE(s.view->sizeHint(), form);
        // Runs the pending layout pass so the view's real size has settled before it is compared.
        s.view->parentWidget()->layout()->activate();
        QCOMPARE(s.view->size(), form);
        // The selected last tab is scrolled into view.
        QVERIFY(tabs->rect().contains(tabs->tabRect(29)));
    }
};

SOLVO_GUI_TEST_MAIN(CompositionViewTest)
#include "tst_compositionview.moc"
