/*
 * Turns everyday play into points for two activities. Boat scoring filters a tier's tasks down to
 * the finished ones, sums their points, and counts the milestones that a given sum reaches. Race
 * scoring looks up one numbered rule in the race's row, and the rule number decides which of the
 * two functions answers it.
 */
#include "korvath/rules/activity/Scoring.h"

#include <iterator>
#include <vector>

#include "korvath/rules/Arithmetic.h"
#include "korvath/rules/Lists.h"
#include "korvath/rules/activity/Catalogue.h"
#include "korvath/rules/activity/Milestones.h"

namespace korvath::rules {

using config::Act_12050_RenWuCfg;

namespace {

// Splits the race rules between the two functions: below 7 only `amountPoints` answers, from 7 on
// only `weaponPoints`.
constexpr std::int64_t kFirstWeaponRule = 7;

}  // namespace

Rows<Act_12050_RenWuCfg> boatTasksDone(const config::Table<Act_12050_RenWuCfg>& tasks, std::int64_t tier,
                                       const AmountsByKind& amounts) {
  Rows<Act_12050_RenWuCfg> done = rowsOfTier(tasks, tier);
  // A kind without an amount counts as 0, so its task goes unless the target is 0 or less.
  std::erase_if(done,
                [&](const Act_12050_RenWuCfg* task) { return amountOfKind(amounts, task->style) < task->canshu; });
  return done;
}

std::int64_t boatPoints(const config::Table<Act_12050_RenWuCfg>& tasks, std::int64_t tier,
                        const AmountsByKind& amounts) {
  std::int64_t points = 0;
  for (const Act_12050_RenWuCfg* task : boatTasksDone(tasks, tier, amounts)) points = checkedAdd(points, task->jifen);
  return points;
}

std::int64_t boatLevel(const config::Act_12050Cfg& boat, std::int64_t points) {
  return std::ssize(reached(milestones(boat), points));
}

std::optional<std::int64_t> amountPoints(const config::Act_12154Cfg& race, std::int64_t rule, std::int64_t amount) {
  const std::int64_t* step = inNumberedList(race.renwu_N(), rule, 1);
  const std::int64_t* points = inNumberedList(race.rwreward_N(), rule, 1);
  // A step of 0 or less is refused before it can divide. With a step of 50 worth 2 points, an
  // amount of 120 holds 2 full steps and earns 4.
  if (rule >= kFirstWeaponRule || amount < 0 || !step || !points || *step <= 0) return std::nullopt;
  return checkedMultiply(amount / *step, *points);
}

std::optional<std::int64_t> weaponPoints(const config::Act_12154Cfg& race, std::int64_t rule,
                                         config::ItemPair weapons) {
  const std::vector<std::int64_t>* listed = race.renwu_N().find(rule);
  if (rule < kFirstWeaponRule || weapons.count < 0 || !listed) return std::nullopt;
  const std::int64_t* points = besideKey(*listed, *race.rwreward_N().find(rule), weapons.id);
  // An unlisted weapon earns 0, whereas an unlisted rule has already given none.
  return points ? checkedMultiply(weapons.count, *points) : 0;
}

}  // namespace korvath::rules
