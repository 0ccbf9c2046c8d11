#include "toolkit/TemplatePictures.h"

#include <map>
#include <memory>

namespace {

struct TemplateCache {
    TemplateSource source = DefaultTemplateSource();
    // A number whose source had nothing maps to null, so a missing template is asked for once.
    std::map<int, std::unique_ptr<CxImage>> pictures;
};

TemplateCache& Cache()
{
    static TemplateCache cache;
    return cache;
}

} // namespace

const CxImage* TemplatePicture(int number)
{
    TemplateCache& cache = Cache();
    auto found = cache.pictures.find(number);
    if (found != cache.pictures.end())
        return found->second.get();
    auto picture = std::make_unique<CxImage>();
    if (!cache.source || !cache.source(number, *picture) || !picture->IsValid())
        picture.reset();
    return cache.pictures.emplace(number, std::move(picture)).first->second.get();
}

void SetTemplateSource(TemplateSource source)
{
    TemplateCache& cache = Cache();
    cache.source = std::move(source);
    cache.pictures.clear();
}
