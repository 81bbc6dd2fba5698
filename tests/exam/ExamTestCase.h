#pragma once

#include "ExamRun.h"

#include <QObject>

#include <memory>

// The set-up the examination test programs share: timers on virtual time, one copy of the sample
// program folder for the whole program, and a fresh ExamRun (empty records, clean session) for
// every test function. A test program derives from it and lists only its test functions.
class ExamTestCase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        forms::VirtualTime::setEnabled(true);
        m_sample = std::make_unique<testsupport::SampleProgramFolder>();
    }
    void cleanupTestCase() { m_sample.reset(); }
    void init() { m_run = std::make_unique<ExamRun>(*m_sample); }
    void cleanup() { m_run.reset(); }

protected:
    std::unique_ptr<ExamRun> m_run;

private:
    std::unique_ptr<testsupport::SampleProgramFolder> m_sample;
};
