#include "rom/Translate.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace bw {

namespace {

struct TranslationCache {
  std::mutex mutex;
  TextTranslator translator;
  // Element addresses of an unordered_map survive rehashing, so the returned pointers stay valid.
  std::unordered_map<std::string, std::string> texts;
  // The texts of replaced translators: a language changed while the program runs leaves every
  // text handed out valid. Moving a map keeps its elements where they are.
  std::vector<std::unordered_map<std::string, std::string>> retired;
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
  if (!cache.texts.empty()) cache.retired.push_back(std::move(cache.texts));
  cache.texts = {};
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
