#include "app/core/Version.h"

#include "app/core/Texts.h"
#include "rom/Format.h"

namespace bw {

std::string VersionText() {
  return Format(Tr(apptexts::VERSION_FORMAT), apptexts::PROGRAM_NAME, VERSION_MAJOR, VERSION_MINOR);
}

// The compiler's date already has the wanted shape: "Mmm dd yyyy", a blank before a one-digit day.
std::string BuildDateText() {
  return __DATE__;
}

std::vector<std::string> StartBannerLines() {
  return {Format(Tr(apptexts::BANNER_FORMAT), apptexts::PROGRAM_NAME, VERSION_MAJOR, VERSION_MINOR),
          apptexts::NOTICE_LINE_1, BuildDateText(), apptexts::NOTICE_LINE_2};
}

}  // namespace bw
