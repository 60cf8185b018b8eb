#include "resources/pictures/picture.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>

#include "toolkit/gui/graphic.h"
#include "toolkit/gui/jpegimage.h"
#include "toolkit/gui/pngimage.h"
#include "toolkit/gui/resourcestream.h"

namespace {

struct TShared {
  std::mutex Decoding;
  // Set once, never replaced: the reference given out stays valid.
  std::unique_ptr<TGraphic> Picture;
};

struct TStore {
  std::mutex Mutex;
  // A map's entries stay where they are while others are added.
  std::map<std::pair<std::string, std::type_index>, TShared> Pictures;
  std::atomic<size_t> Decoded{0};
};

// Never destroyed: a worker decoding ahead may outlive the program's static objects.
TStore& Store() {
  static TStore* store = new TStore;
  return *store;
}

}  // namespace

void LoadPicture(TGraphic* picture, const std::string& name) {
  picture->LoadFromStream(TResourceStream(name, "IMAGE"));
}

template <class TFormat>
const TFormat& SharedPicture(const std::string& name) {
  TStore& store = Store();
  TShared* entry;
  {
    std::lock_guard lock(store.Mutex);
    entry = &store.Pictures[{name, std::type_index(typeid(TFormat))}];
  }
  std::lock_guard decoding(entry->Decoding);
  if (!entry->Picture) {
    auto picture = std::make_unique<TFormat>();
    LoadPicture(picture.get(), name);
    entry->Picture = std::move(picture);
    ++store.Decoded;
  }
  return static_cast<const TFormat&>(*entry->Picture);
}

template const TPNGImage& SharedPicture<TPNGImage>(const std::string& name);
template const TJPEGImage& SharedPicture<TJPEGImage>(const std::string& name);

size_t SharedPicturesDecoded() { return Store().Decoded; }
