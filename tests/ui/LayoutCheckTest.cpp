/*
 * Builds small windows with sound and faulty layouts and compares what LayoutCheck reports about
 * them. A test fills a Popup, then findings() shows the window and runs the check over it. Widgets
 * therefore have to be in place before the first findings() call, or be shown by hand afterwards.
 * Each case gets a new Popup, so the faults of one never appear in the findings of another.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <functional>

#include "platform/ui/Scroller.h"
#include "support/LayoutCheck.h"

namespace {

// A 300 x 200 popup holding what each case puts in it.
struct Popup {
    QWidget window;
    // Declared after window because it needs window as its parent, which also deletes it.
    QWidget* popup = new QWidget(&window);
    Popup() {
        window.resize(400, 300);
        popup->setObjectName("popup");
        // These are window coordinates, while children are placed in the popup's own: a label at
        // (10,10) lies at (60,60) in the window.
        popup->setGeometry(50, 50, 300, 200);
    }
    // What was put in shows with the window.
    QStringList findings() {
        window.show();
        return LayoutCheck::findings(&window);
    }
    // The fixed object name is what lets a case recognise its label as 'msg' in a finding.
    QLabel* label(const QString& text, const QRect& geometry, bool wrap = false) {
        auto* l = new QLabel(text, popup);
        l->setObjectName("msg");
        l->setWordWrap(wrap);
        l->setGeometry(geometry);
        return l;
    }
};

const QString kLong = QStringLiteral("すでに入室しています。しばらく経ってから再度お試しください。");

TEST(LayoutCheckTest, ASoundLayoutHasNoFindings) {
    Popup p;
    p.label(kLong, {10, 10, 280, 120}, true);
    (new QPushButton("OK", p.popup))->setGeometry(100, 150, 100, 40);
    EXPECT_TRUE(p.findings().isEmpty()) << p.findings().join('\n').toStdString();
}

TEST(LayoutCheckTest, EachFaultIsNamedWithItsRectangles) {
    struct Case {
        const char* name;
        std::function<void(Popup&)> build;
        // Only a part of the joined findings has to match, so other findings may stand beside it,
        // but rewording a message in LayoutCheck breaks the case.
        const char* expected;
    };
    const QList<Case> cases{
        {"a wrapped message squeezed into a corner",
         [](Popup& p) { p.label(kLong, {0, 0, 60, 12}, true); }, "'msg' (QLabel) \"すでに"},
        {"one line cut at the right",
         [](Popup& p) { p.label(kLong, {10, 10, 100, 30}); }, "does not show its text whole"},
        {"a message below the popup",
         [](Popup& p) { p.label("OK?", {10, 190, 100, 30}); }, "lies outside 'popup' (QWidget) at (50,50 300x200)"},
        {"a button past the window's edge",
         [](Popup& p) {
             // The button fits the popup, ending at 200 + 80 = 280 of 300. In the window it starts
             // at 150 + 200 = 350 and ends at 430, past the width of 400.
             p.popup->move(150, 50);
             (new QPushButton("OK", p.popup))->setGeometry(200, 10, 80, 40);
         },
         "control '' (QPushButton) \"OK\" at (350,60 80x40) lies outside"},
    };
    for (const Case& c : cases) {
        Popup p;
        c.build(p);
        const QString found = p.findings().join('\n');
        EXPECT_TRUE(found.contains(QString::fromUtf8(c.expected))) << c.name << ":\n" << found.toStdString();
    }
}

// A label that elides on purpose says so; a scroller's content may run past it vertically, but
// not sideways, where it does not scroll.
TEST(LayoutCheckTest, IntendedElisionAndScrolledContentAreNoFault) {
    Popup p;
    QLabel* elided = p.label(kLong, {10, 10, 100, 30});
    // Text and size are those of the case cut at the right, so the property alone makes the
    // difference.
    elided->setProperty(LayoutCheck::ELIDES_PROPERTY, true);
    auto* scroller = new ui::Scroller(p.popup);
    scroller->setGeometry(10, 50, 280, 100);
    auto* content = new QWidget;
    // The content is as wide as the scroller but four times as high, which puts the label at y 350
    // out of sight without a finding.
    content->setFixedSize(280, 400);
    (new QLabel("下の方", content))->setGeometry(10, 350, 100, 30);
    scroller->setContent(content);
    EXPECT_TRUE(p.findings().isEmpty()) << p.findings().join('\n').toStdString();

    // Now the content is wider than the scroller's 280, and a label at x 400 can never be scrolled
    // into view.
    content->setFixedSize(600, 400);
    auto* right = new QLabel("右の方", content);
    right->setGeometry(400, 10, 100, 30);
    // The window is already shown, and a child added after that stays hidden until it is shown
    // itself.
    right->show();
    EXPECT_TRUE(p.findings().join('\n').contains("右の方"));
}

}  // namespace
