#include "exchange/field_labels.h"

namespace vorn::exchange {

namespace {

struct LabelRow {
  std::string_view operation;  // empty: every operation without a row of its own
  std::string_view key;
  std::string_view label;
};

// A field spread over several rows is named by its label and the row; the
// free text after a list is the list's 記入欄. Values the user does not type
// (the member number, the chosen project, the message records) are named as
// the window shows them.
constexpr LabelRow kLabels[] = {
    {"", "OVB:", "地域"},
    {"", "RegStr:", "地域"},
    {"", "UserID:", "会員番号"},
    {"", "PassWord:", "ﾊﾟｽﾜｰﾄﾞ"},
    // site entry
    {"", "RegUserID:", "会員番号"},
    {"", "NewUserID:", "会員番号"},
    {"", "RegPassWord:", "現ﾊﾟｽﾜｰﾄﾞ"},
    {"", "NewPassWord:", "新ﾊﾟｽﾜｰﾄﾞ"},
    // application form
    {"", "Zip:", "郵便番号"},
    {"", "Pref:", "都道府県"},
    {"", "City:", "市区町村"},
    {"", "Num:", "番地"},
    {"", "Bldg:", "建物.階"},
    {"", "Org:", "組織名"},
    {"", "Dept:", "部課名"},
    {"", "Name:", "担当者"},
    {"", "Abri:", "貴殿略称"},
    {"", "Tel:", "TEL"},
    {"", "Fax:", "FAX"},
    {"", "EMail:", "E-Mail"},
    // résumé: the profile as the registrant panel shows it, then the form
    {"checkmyresumme", "Zip:", "会員住所"},
    {"", "Add1:", "会員住所"},
    {"", "Add2:", "会員住所"},
    {"", "Com:", "組織名称"},
    {"checkmyresumme", "Name:", "会員名称"},
    {"checkmyresumme", "Abri:", "会員略称"},
    {"checkmyresumme", "Tel:", "電話番号"},
    {"checkmyresumme", "Fax:", "FAX番号"},
    {"checkmyresumme", "EMail:", "Eメール"},
    {"", "PosInYX:", "Orvex登録形態"},
    {"", "State:", "組織形態"},
    {"", "Establised:", "創業"},
    {"", "Career:", "職種"},
    {"", "Cirtification:", "資格"},
    {"", "History:", "職歴"},
    {"", "Achieve1:", "実績の1行目"},
    {"", "Achieve2:", "実績の2行目"},
    {"", "Achieve3:", "実績の3行目"},
    {"", "Appeal1:", "ｱﾋﾟｰﾙの1行目"},
    {"", "Appeal2:", "ｱﾋﾟｰﾙの2行目"},
    {"", "Appeal3:", "ｱﾋﾟｰﾙの3行目"},
    {"", "Appeal4:", "ｱﾋﾟｰﾙの4行目"},
    {"", "Appeal5:", "ｱﾋﾟｰﾙの5行目"},
    {"", "Software:", "ｿﾌﾄ"},
    {"", "OpenConditon:", "履歴書の公開条件"},
    {"", "submitstyle:", "送付形式"},
    // project form; its edit styles carry the project's name
    {"", "YXType:", "募集条件"},
    {"", "PJType:", "募集分野"},
    {"", "PJTypeCom:", "募集分野の記入欄"},
    {"", "PJArea:", "募集地域"},
    {"", "PJAreaCom:", "募集地域の記入欄"},
    {"", "PJTerm:", "参加期間"},
    {"", "PJTermCom:", "参加期間の記入欄"},
    {"", "PJSubmit:", "納品形態"},
    {"", "PJSubmitCom:", "納品形態の記入欄"},
    {"", "PJPay:", "支払条件"},
    {"", "PJPayCom:", "支払条件の記入欄"},
    {"", "PJName:", "PJ名称"},
    {"", "PJGeneral1:", "PJ概要の1行目"},
    {"", "PJGeneral2:", "PJ概要の2行目"},
    {"", "PJContent1:", "依頼内容の1行目"},
    {"", "PJContent2:", "依頼内容の2行目"},
    {"", "PJContent3:", "依頼内容の3行目"},
    {"", "PJCost:", "PJ料金"},
    {"", "PJCostCom:", "PJ料金の記入欄"},
    {"", "PJManTYpe:", "会員希望"},
    {"", "PJComment:", "コメント"},
    {"", "YXUpCond:", "公開方式"},
    {"checkmypjform", "submitstyle:", "PJ名称"},
    {"", "PJcode:", "PJ名称"},
    // applications, designations and replies
    {"", "Project:", "PJ名称"},
    {"", "MsgNum:", "伝言の数"},
    {"", "msgcontent:", "コメント"},
    {"", "BidState:", "履歴書添付形態"},
    {"", "OVMem:", "会員番号"},
    {"", "TargetFile:", "伝言"},
    {"", "FootPrint:", "伝言"},
    {"", "IWant:", "サンプル"},
};

}  // namespace

std::string FieldLabel(std::string_view operation, std::string_view key) {
  const LabelRow* any = nullptr;
  for (const LabelRow& row : kLabels) {
    if (row.key != key) continue;
    if (row.operation == operation) return std::string(row.label);
    if (row.operation.empty()) any = &row;
  }
  if (any) return std::string(any->label);
  return std::string(!key.empty() && key.back() == ':' ? key.substr(0, key.size() - 1) : key);
}

bool IsSecretField(std::string_view label) {
  for (std::string_view key : {"PassWord:", "RegPassWord:", "NewPassWord:"})
    if (label == FieldLabel({}, key)) return true;
  return false;
}

}  // namespace vorn::exchange
