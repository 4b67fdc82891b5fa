#include "rom/Translate.h"

#include <mutex>
#include <unordered_map>

namespace bw {

namespace {

struct TranslationCache {
  std::mutex mutex;
  TextTranslator translator;
  // Element addresses of an unordered_map survive rehashing, so the returned pointers stay valid.
  std::unordered_map<std::string, std::string> texts;
};

TranslationCache& Cache() {
  static TranslationCache cache;
  return cache;
}

}  // namespace

void SetTextTranslator(TextTranslator translator) {
  TranslationCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  cache.translator = std::move(translator);
  cache.texts.clear();
}

const char* Tr(const char* text) {
  TranslationCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  if (!cache.translator || text == nullptr || *text == '\0') return text;
  auto found = cache.texts.find(text);
  if (found == cache.texts.end()) found = cache.texts.emplace(text, cache.translator(text)).first;
  return found->second.c_str();
}

}  // namespace bw
