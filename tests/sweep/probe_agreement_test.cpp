// The probe's two halves agree: for every problem of every built section, every level and type,
// the problem that `vovevez-probe check` types an answer into is the record that `vovevez-probe
// gen` prints for the same arguments, built alone or in a sweep of its section, and that record's
// shown answer, typed through check, is judged right. Everything runs in this process, through
// the functions the two commands call, each command as from a fresh start.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/shared_state.h"
#include "platform/form.h"
#include "platform/encoding.h"
#include "support/temporary_folder.h"
#include "sweep/answer_typing.h"
#include "sweep/problem_records.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

QJsonObject parsed(const std::string& json) { return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object(); }

using ProblemKey = std::tuple<std::int32_t, int, std::uint64_t>;

std::string sectionName(const LessonEntry& entry)
{
    return std::to_string(entry.chapter) + "." + std::to_string(entry.chapter == 12 ? entry.part : entry.section);
}

// The request the probe reads from "C S LEVEL SEED [--type T] [more]".
sweep::RecordRequest requestFor(const LessonEntry& entry, std::int32_t level, int type, std::uint64_t seed,
                                const std::vector<std::string>& more = {})
{
    std::vector<std::string> args = {std::to_string(entry.chapter),
                                     std::to_string(entry.chapter == 12 ? entry.part : entry.section),
                                     std::to_string(level), std::to_string(seed), "--type", std::to_string(type)};
    args.insert(args.end(), more.begin(), more.end());
    const std::optional<sweep::RecordRequest> request = sweep::readGenArguments(args);
    EXPECT_TRUE(request) << sectionName(entry);
    return request.value_or(sweep::RecordRequest{});
}

// What was compared, over all sections.
struct Tally {
    int records = 0;     // records of gen's whose problem record check told of was the same
    int typedRight = 0;  // of them, answered by gen's ANS typed through check and judged right
    int plotted = 0;     // of them, answered on the graph (no keys give such an answer), judged right
};

class ProbeAgreementTest : public testing::TemporaryFolderTest {
protected:
    // The process as a fresh one finds it: no window, the shared state's starting values and a
    // folder of its own, whose class database each command makes anew.
    void freshStart()
    {
        platform::unloadAllForms();
        resetSharedState();
        scratch_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(scratch_->isValid());
        QDir::setCurrent(scratch_->path());
    }

    // The keys check is given for each of gen's records: its shown answer as a student types it;
    // none for a record answered on the graph, which check answers as the sweep does.
    static sweep::KeysFor keysOfGensRecords(const std::map<ProblemKey, QJsonObject>& gen)
    {
        return [&gen](std::int32_t level, int type, std::uint64_t seed) -> std::optional<std::string> {
            const auto record = gen.find({level, type, seed});
            if (record == gen.end() || !STUans.empty()) return std::nullopt;
            const std::string cpt = platform::toCp1252(record->second["CPT"].toString());
            return sweep::keysForShownAnswer(platform::toCp1252(record->second["ANS"].toString()),
                                             cpt.find("\\/\\") != std::string::npos);
        };
    }

    // Checks the answers check gave against gen's records, matched by problem.
    static void compare(const std::map<ProblemKey, QJsonObject>& gen, const std::vector<sweep::AnswerGiven>& answers,
                        Tally& tally, const std::string& where)
    {
        std::size_t matched = 0;
        for (const sweep::AnswerGiven& answer : answers) {
            const auto record = gen.find({answer.level, answer.type, answer.seed});
            if (record == gen.end()) continue;
            ++matched;
            SCOPED_TRACE(where + " level " + std::to_string(answer.level) + " type " + std::to_string(answer.type) +
                         " seed " + std::to_string(answer.seed));
            // Every field of the problem record check tells of (the problem, its instructions and
            // keys) is gen's.
            const QJsonObject checked = parsed(answer.record);
            ASSERT_TRUE(checked.contains("CPT"));
            bool same = true;
            for (const QString& field : checked.keys()) {
                EXPECT_EQ(checked[field], record->second[field]) << field.toStdString();
                same = same && checked[field] == record->second[field];
            }
            EXPECT_EQ(answer.verdict, "right") << "keys " << answer.keys.value_or("(on the graph)") << ", STU "
                                               << answer.typed;
            if (!same || answer.verdict != "right") continue;
            ++tally.records;
            ++(answer.keys ? tally.typedRight : tally.plotted);
        }
        EXPECT_EQ(matched, gen.size()) << where << ": every record of gen is checked";
    }

    std::unique_ptr<QTemporaryDir> scratch_;
};

// With --sweep: one gen asked for a problem past the section's last makes every record of the
// sweep (played up to a later problem, a sweep makes every record before it as it does when
// played up to that one); so one check, typing each record's own answer into its problem, types
// it into every problem of the sweep, on the same course as check asked for that one problem.
TEST_F(ProbeAgreementTest, CheckJudgesTheRecordGenPrintsInASweep)
{
    Tally tally;
    for (const LessonEntry* entry : sweep::builtSections(sweep::Options{})) {
        const std::string name = sectionName(*entry);
        SCOPED_TRACE(name);
        const sweep::RecordRequest past = requestFor(*entry, 999999, 1, 1, {"--sweep", "3"});
        freshStart();
        std::map<ProblemKey, QJsonObject> gen;
        for (const sweep::Record& r : sweep::rebuildRecords(past).records) gen[{r.level, r.type, r.seed}] = parsed(r.json);
        ASSERT_FALSE(gen.empty());
        freshStart();
        const sweep::KeysChecked checked = sweep::checkKeys(past, keysOfGensRecords(gen));
        compare(gen, checked.answers, tally, name + " --sweep 3");
    }
    std::cout << "with --sweep 3: " << tally.records << " records, check's CPT equal to gen's and judged right: "
              << tally.typedRight << " typed, " << tally.plotted << " on the graph\n";
    EXPECT_GT(tally.typedRight, 0);
}

// Alone: each problem built as the first of a lesson opened afresh, as gen and check build it
// without --sweep, for the levels and types a sweep of its section finds. A command starts its
// one session, whose only problem that is; here one session of gen's and one of check's take the
// section's problems one after the other, each begun as a lesson opened afresh.
TEST_F(ProbeAgreementTest, CheckJudgesTheRecordGenPrintsAlone)
{
    Tally tally;
    for (const LessonEntry* entry : sweep::builtSections(sweep::Options{})) {
        const std::string name = sectionName(*entry);
        SCOPED_TRACE(name);
        freshStart();
        std::vector<ProblemKey> problems;
        const auto ownAnswers = [](std::int32_t, int, std::uint64_t) { return std::optional<std::string>(); };
        for (const sweep::AnswerGiven& a : sweep::checkKeys(requestFor(*entry, 999999, 1, 1, {"--sweep", "1"}), ownAnswers).answers)
            for (std::uint64_t seed = 1; seed <= 3; ++seed) problems.emplace_back(a.level, a.type, seed);
        ASSERT_FALSE(problems.empty());
        const sweep::RecordRequest alone = requestFor(*entry, 1, 1, 1);
        std::map<ProblemKey, QJsonObject> gen;
        freshStart();
        {
            sweep::Session session(alone.options);
            for (const auto& [level, type, seed] : problems)
                for (const sweep::Record& r : session.recordOf(*entry, level, type, seed).records)
                    gen[{r.level, r.type, r.seed}] = parsed(r.json);
        }
        ASSERT_EQ(gen.size(), problems.size());
        std::vector<sweep::AnswerGiven> answers;
        freshStart();
        {
            sweep::Session session(sweep::checkOptions(alone, keysOfGensRecords(gen), answers));
            for (const auto& [level, type, seed] : problems) session.recordOf(*entry, level, type, seed);
        }
        compare(gen, answers, tally, name + " alone");
    }
    std::cout << "alone: " << tally.records << " records, check's CPT equal to gen's and judged right: "
              << tally.typedRight << " typed, " << tally.plotted << " on the graph\n";
    EXPECT_GT(tally.typedRight, 0);
}

}  // namespace
}  // namespace vovevez
