#include "draw.h"
#include "pictures.h"
namespace datagen {
std::vector<Picture> formulaPictures() { return {}; }
}
