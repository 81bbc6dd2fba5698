#pragma once

#include "platform/System.h"

namespace testsupport {

// A clock that stands still until told otherwise; installed while it lives.
class FakeClock : public platform::Clock {
public:
    explicit FakeClock(const QDateTime& now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))) : m_now(now) {
        platform::setClock(this);
    }
    ~FakeClock() override { platform::setClock(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime& now) { m_now = now; }
    void advance(qint64 msecs) { m_now = m_now.addMSecs(msecs); }

private:
    QDateTime m_now;
};

} // namespace testsupport
