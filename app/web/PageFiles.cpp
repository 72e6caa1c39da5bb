/*
 * Passes the game's requests on to the page's JavaScript functions as raw pointers and a length,
 * since those take no C++ types.
 */
#include "web/PageFiles.h"

extern "C" {  // web/towncat-library.js
void towncat_offer_file(const unsigned char* bytes, int size, const char* name);
void towncat_choose_file();
void towncat_show_notice(const char* message);
}

namespace web {

void OfferFile(const std::vector<unsigned char>& bytes, const std::string& name) {
  // The pointers stay valid only as long as bytes and name do.
  towncat_offer_file(bytes.data(), static_cast<int>(bytes.size()), name.c_str());
}

void ChooseFile() { towncat_choose_file(); }

void ShowNotice(const std::string& message) { towncat_show_notice(message.c_str()); }

}  // namespace web
