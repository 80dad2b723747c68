/*
 * Finds a stage's drop by scanning the table in order and stopping at the first row that lists the
 * stage.
 */
#include "korvath/rules/activity/Drops.h"

#include "korvath/rules/Lists.h"

namespace korvath::rules {

std::optional<Drop> dropOfStage(const config::Table<config::Act_12014Cfg>& table, std::int64_t stageId) {
  for (const config::Act_12014Cfg& row : table) {
    const config::Value::List* stages = row.guanqia.list();
    // A row whose `guanqia` is not a list is passed over.
    if (stages && contains(*stages, config::Value{stageId})) {
      return Drop{row.gailv, {Prize{.reward = {{row.item, 1}}, .weight = 1}}};
    }
  }
  return std::nullopt;
}

}  // namespace korvath::rules
