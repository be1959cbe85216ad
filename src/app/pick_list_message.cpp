/*
 * Joins the three texts unchanged into one fixed Japanese sentence pair.
 */
#include "app/pick_list_message.h"

namespace vorn {

std::string NotInPickListMessage(const std::string& typed, const std::string& list, const std::string& what) {
  return "「" + typed + "」は" + list + "の一覧にありません。" + what + "を一覧から選んでください。";
}

}  // namespace vorn
