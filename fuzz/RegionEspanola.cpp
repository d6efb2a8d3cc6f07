#include <QLocale>

// Decimals are read and written in the user's regional format. The run pins the classrooms'
// one (Spanish, "," before the decimals), so that a finding reproduces on any machine and both
// readings are tried: the regional one and the fallback to ".".
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    return 0;
}
