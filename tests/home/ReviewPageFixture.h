#pragma once

#include "HomeBank.h"
#include "engine/Session.h"
#include "forms/Picture.h"
#include "forms/Timer.h"
#include "home/FrmFengmian.h"
#include "home/SessionStart.h"
#include "session/SessionState.h"
#include "shell/UiPicture.h"

#include <QtTest>

#include <memory>

// The flagged page's buttons and records; the wrong-question page's are its twins.
struct Page {
    bool flagged;
    int tab() const { return flagged ? 18 : 19; }
    int notReviewedCheck() const { return flagged ? 40 : 42; }
    int startButton() const { return flagged ? 22 : 24; }
    int clearButton() const { return flagged ? 23 : 25; }
    QString codesFile() const { return flagged ? "288862" : "288863"; }
    QString stateFile() const { return flagged ? "288872" : "288873"; }
    int kindBoth() const { return flagged ? 9 : 12; }
};
Q_DECLARE_METATYPE(Page)

// Ticks given as the check buttons to click: 0 the not-reviewed one, 1 the reviewed one.
using Ticks = QList<int>;

inline void bothPages() {
    QTest::addColumn<Page>("page");
    QTest::newRow("flagged questions") << Page{true};
    QTest::newRow("wrong-question book") << Page{false};
}

inline QImage pictureOf(const QString& id) {
    return forms::loadPicture(shell::uiPicturePath(id)).value_or(QPixmap()).toImage();
}

// A program folder with the sample's pictures and three small units, the sessions recorded
// instead of opened, and the flagged or wrong-question page opened as a user opens it.
class ReviewPageFixture {
public:
    ReviewPageFixture() {
        HomeBank::productInfo();
        m_bank.usePictures();
        m_bank.unit(1, {1, 2, 1});
        m_bank.unit(2, {1, 1, 1});
        m_bank.unit(3, {2, 1, 1, 1, 1});
        m_bank.bank("288891", {"0004", "00030305"});
        home::setSessionOpener([this](bool examination) { opened << examination; });
    }
    ~ReviewPageFixture() {
        home::setSessionOpener(nullptr);
        testsupport::disposeForms();
    }
    ReviewPageFixture(const ReviewPageFixture&) = delete;
    ReviewPageFixture& operator=(const ReviewPageFixture&) = delete;

    static home::FrmFengmian& homeForm() { return forms::form<home::FrmFengmian>(); }

    // The home form shown, its unit page opened from the cover and the page chosen on the tab bar.
    home::FrmFengmian& openPage(const Page& page) {
        home::FrmFengmian& form = homeForm();
        form.show();
        clickOn(form.ClickBotn[4]);
        clickOn(form.ClickBotn[page.tab()]);
        return form;
    }

    static void tick(home::FrmFengmian& form, const Page& page, const Ticks& ticks) {
        for (int k : ticks)
            clickOn(form.ClickBotn[page.notReviewedCheck() + k]);
    }

    HomeBank& bank() { return m_bank; }
    QList<bool> opened; // the sessions started: true for an examination

private:
    HomeBank m_bank;
};
