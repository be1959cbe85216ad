/*
 * Looks up the text for an archiver result code in a constant table keyed by the full code.
 * Nothing is kept between calls except that table, so calls need no order. A code outside the
 * table is no failure here: it gives an empty string, and the caller decides what to show then.
 */
#include "app/archive_messages.h"

#include <map>

namespace vorn {

// The code is matched whole, with no masking or offset: 0x800C (32780 in decimal) finds the
// checksum text, while its low byte 0x0C alone finds nothing and gives an empty string.
std::string UnlhaErrorMessage(int code) {
  // Built on the first call and kept for the rest of the run. Each code may stand here once, since
  // the map holds a single entry per key. Lines within a text end in a bare carriage return
  // without a line feed, so code that splits or measures a text must look for that character.
  static const std::map<int, const char*> kTexts = {
      {0x8005, "ERROR_DISK_SPACE\rディスクの空きが足りません。\r"},
      {0x8006, "ERROR_READ_ONLY\r展開先のファイルは\rリードオンリーです。\r"},
      {0x8007, "ERROR_USER_SKIP\rユーザーによって処理が\rスキップされました。\r"},
      {0x8008, "ERROR_UNKNOWN_TYPE\r\r"},
      {0x8009, "ERROR_METHOD\r\r"},
      {0x800A, "PASSWORD_FILE\r\r"},
      {0x800B, "ERROR_VERSION\r\r"},
      {0x800C, "ERROR_FILE_CRC\r格納ファイルのチェックサムが\r合っていません。\r"},
      {0x800D, "ERROR_FILE_OPEN\rファイルを開けませんでした。\r"},
      {0x800E, "ERROR_MORE_FRESH\rより新しいファイルが\r展開先に存在しています。\r"},
      {0x800F, "ERROR_NOT_EXIST\rファイルは展開先に\r存在していません。\r"},
      {0x8010, "ERROR_ALREADY_EXIST\rファイルは既に存在しています。\r"},
      {0x8011, ""},
      {0x8012, "ERROR_MAKEDIRECTORY\rディレクトリが作成できません。\r"},
      {0x8013, "ERROR_CANNOT_WRITE\r書き込みエラーが生じました。\r"},
      {0x8014, "ERROR_HUFFMAN_CODE\r格納ファイルのハフマンコードが\r壊れています。\r"},
      {0x8015, "ERROR_COMMENT_HEADER\r"},
      {0x8016, "ERROR_HEADER_CRC\r書庫のヘッダのチェックサムが\r合っていません。\r"},
      {0x8017, "ERROR_HEADER_BROKEN\r書庫のヘッダが壊れています。\r"},
      {0x8018, "ERROR_ARC_FILE_OPEN\r書庫を開く事が出来ません。\r"},
      {0x8019, "ERROR_NOT_ARC_FILE\r書庫のファイル名が\r指定がされていません。\r"},
      {0x801A, "ERROR_CANNOT_READ\rファイルの読み込み時に\rエラーが生じました。\r"},
      {0x801B, "ERROR_FILE_STYLE\r指定されたファイルは\r有効なLZH書庫ではありません。\r"},
      {0x801C, "ERROR_COMMAND_NAME\rコマンド指定が間違っています。\r"},
      {0x801D, "ERROR_MORE_HEAP_MEMORY\r作業用のためのヒープメモリが\r不足しています。\r"},
      {0x801E, "ERROR_ENOUGH_MEMORY\rグローバルメモリが不足しています。\r"},
      {0x801F, "ERROR_ALREADY_RUNNING\r既にUNLHA32.DLLが動作中です。\r"},
      {0x8020, "ERROR_USER_CANCEL\rユーザーによって展開を中断されました。\r"},
      {0x8021, "ERROR_HARC_ISNOT_OPENED\rUnlhaOpenArchive() で書庫ファイルとハンドルを関連付ける前に \rUnlhaFindFirst() 等のAPIを使用されました。\r"},
      {0x8022, "ERROR_NOT_SEARCH_MODE\rUnlhaFindFirst() を使用する前に UnlhaFindNext() が呼ばれた。\rまたは，これらを呼び出す前に UnlhaGetFileName() 等のAPIが呼ばれました。\r"},
      {0x8023, "ERROR_NOT_SUPPORT\rUNLHA32.DLLでサポートされていない\rAPIが使用されました。\r"},
      {0x8024, "ERROR_TIME_STAMP\r日付及び時間の指定形式が間違っています。\r"},
      {0x8025, "ERROR_TMP_OPEN\r作業ファイルが作成できません。\r"},
      {0x8026, "ERROR_LONG_FILE_NAME\rディレクトリのパスが長すぎます。\r"},
      {0x8027, "ERROR_ARC_READ_ONLY\r書き込み専用属性の書庫に対する\r操作はできません。\r"},
      {0x8028, "ERROR_SAME_NAME_FILE\rすでに同じ名前のファイルが書庫に\r格納されています。\r"},
      {0x8029, "ERROR_NOT_FIND_ARC_FILE\r指定されたディレクトリには\r書庫がありませんでした。\r"},
      {0x802A, "ERROR_RESPONSE_READ\rレスポンスファイルの読み込み時に\rエラーが生じました。\r"},
      {0x802B, "ERROR_NOT_FILENAME\rファイル名の指定が必要です。\r"},
      {0x802C, "ERROR_TMP_COPY\r作業ファイルの書庫への書き戻しが\rできませんでした。\r"},
      {0x802D, "ERROR_EOF\r書庫のデータが欠落しています。\r"},
      {0x802E, "ERROR_ADD_TO_LARC\rこのSFXへの書庫操作は行えません。\r"},
      {0x802F, "ERROR_TMP_BACK_SPACE\r作業ファイルの書き戻しに必要な\rディスクの空きがありません。\r"},
      {0x8030, "ERROR_SHARING\rファイルへのアクセスが\r許可されていません。\r"},
      {0x8031, "ERROR_NOT_FIND_FILE\rファイルが見つかりません。\r"},
      {0x8032, "ERROR_LOG_FILE\rログファイルのエラーです。\r"},
      {0x8033, "ERROR_NO_DEVICE\rデバイスが見つかりません。\r"},
  };
  auto it = kTexts.find(code);
  // The end test must come before the entry is read. The result is a string of its own, so the
  // caller may change it without touching the table.
  return it == kTexts.end() ? std::string() : std::string(it->second);
}

}  // namespace vorn
