/*
 * Draws random 40-question papers from the units' question counts, using a replaceable source of
 * uniform numbers, and reads and writes the records file that keeps them. Each question takes two
 * source values: one picks a unit among those with questions, the other picks a question within
 * it. A code already drawn is drawn again, and a sequential scan finishes the paper if the source
 * keeps repeating.
 */
#include "RandomPaper.h"

#include "HomeFiles.h"
#include "SessionSlot.h"
#include "platform/TextFile.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace home {

namespace {

constexpr int kMaxQuestionsPerUnit = 99;
// Draws per question before the draw gives up on the source; a fair source needs a handful.
constexpr int kDrawsPerQuestion = 10000;

// The whole part of r × 1000, for r taken into [0, 1).
int thousandths(double r) {
    // NaN and negative values count as 0; the min turns 1.0 or more into 999.
    if (!(r >= 0))
        r = 0;
    return std::min(999, int(std::floor(r * 1000)));
}

} // namespace

RandomSource& randomSource() {
    static RandomSource source;
    // An empty source, as left by setRandomSource({}), is replaced by the global generator on the
    // next access.
    if (!source)
        source = [] { return QRandomGenerator::global()->generateDouble(); };
    return source;
}

void setRandomSource(RandomSource source) {
    randomSource() = std::move(source);
}

QString drawRandomPaper(const QList<int>& questionCounts, const RandomSource& next) {
    QList<int> units; // the units that have questions
    QList<int> counts;
    int total = 0;
    for (int u = 0; u < questionCounts.size(); ++u) {
        const int n = std::clamp(questionCounts[u], 0, kMaxQuestionsPerUnit);
        if (n == 0)
            continue;
        units << u;
        counts << n;
        total += n;
    }
    // With fewer than 40 questions, no paper of 40 distinct codes exists, so the scan below could
    // not finish.
    if (total < kRandomPaperQuestions)
        return {};

    QString paper;
    QSet<int> drawn;
    for (int i = 0; i < kRandomPaperQuestions; ++i) {
        int code = -1;
        for (int attempt = 0; attempt < kDrawsPerQuestion && code < 0; ++attempt) {
            // With units 0, 3 and 7 holding questions, r = 0.5123 gives 512 % 3 = 2, so unit 7;
            // then r = 0.25 with 12 questions gives 250 % 12 + 1 = 11, so code 711, written
            // "0711".
            const int k = thousandths(next()) % int(units.size());
            const int q = thousandths(next()) % counts[k] + 1;
            const int candidate = units[k] * 100 + q;
            if (!drawn.contains(candidate))
                code = candidate;
        }
        // Reached only when every attempt repeated a code: takes the lowest unit and question not
        // yet drawn, which exists because the total is at least 40.
        for (int k = 0; k < units.size() && code < 0; ++k)
            for (int q = 1; q <= counts[k] && code < 0; ++q)
                if (!drawn.contains(units[k] * 100 + q))
                    code = units[k] * 100 + q;
        drawn.insert(code);
        paper += codeText(code);
    }
    return paper;
}

QStringList readRandomPapers(int lines) {
    return platform::TextFile::readFirst(recordFile(kRandomPaperFile), lines).value_or(QStringList());
}

bool writeRandomPapers(const QStringList& papers) {
    return platform::TextFile::writeRecord(recordFile(kRandomPaperFile), papers);
}

} // namespace home
