// libFuzzer target for the reader of the notice's RTF subset: arbitrary bytes
// taken as the document.
#include "core/common/text/LeitorRtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vex::RtfParaHtml(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
