#pragma once
// Result codes of the archiver: 0 for success, otherwise one of the error codes
// that Windows LHA libraries return (0x8005 … 0x8033). Callers turn them into
// the program's messages.

namespace vorn::platform::lha {

enum ArchiveResult : int {
  kOk = 0,
  kErrorDiskSpace = 0x8005,
  kErrorReadOnly = 0x8006,
  kErrorUserSkip = 0x8007,
  kErrorUnknownType = 0x8008,
  kErrorMethod = 0x8009,
  kErrorPasswordFile = 0x800A,
  kErrorVersion = 0x800B,
  kErrorFileCrc = 0x800C,
  kErrorFileOpen = 0x800D,
  kErrorMoreFresh = 0x800E,
  kErrorNotExist = 0x800F,
  kErrorAlreadyExist = 0x8010,
  kErrorReserved8011 = 0x8011,  // has no text of its own
  kErrorMakeDirectory = 0x8012,
  kErrorCannotWrite = 0x8013,
  kErrorHuffmanCode = 0x8014,
  kErrorCommentHeader = 0x8015,
  kErrorHeaderCrc = 0x8016,
  kErrorHeaderBroken = 0x8017,
  kErrorArcFileOpen = 0x8018,
  kErrorNotArcFile = 0x8019,
  kErrorCannotRead = 0x801A,
  kErrorFileStyle = 0x801B,
  kErrorCommandName = 0x801C,
  kErrorMoreHeapMemory = 0x801D,
  kErrorEnoughMemory = 0x801E,
  kErrorAlreadyRunning = 0x801F,
  kErrorUserCancel = 0x8020,
  kErrorHarcIsNotOpened = 0x8021,
  kErrorNotSearchMode = 0x8022,
  kErrorNotSupport = 0x8023,
  kErrorTimeStamp = 0x8024,
  kErrorTmpOpen = 0x8025,
  kErrorLongFileName = 0x8026,
  kErrorArcReadOnly = 0x8027,
  kErrorSameNameFile = 0x8028,
  kErrorNotFindArcFile = 0x8029,
  kErrorResponseRead = 0x802A,
  kErrorNotFilename = 0x802B,
  kErrorTmpCopy = 0x802C,
  kErrorEof = 0x802D,
  kErrorAddToLarc = 0x802E,
  kErrorTmpBackSpace = 0x802F,
  kErrorSharing = 0x8030,
  kErrorNotFindFile = 0x8031,
  kErrorLogFile = 0x8032,
  kErrorNoDevice = 0x8033,
};

}  // namespace vorn::platform::lha
