// Keeps a picture from frame to frame and paints, in software, only the parts that have changed.
//
// The picture is divided into cells, and each cell has a hash of all that is stamped on it. A cell
// whose hash is the last frame's is left as it is.
#pragma once

#include <span>
#include <vector>

#include "desktop/sdl/software_canvas.h"

namespace lollimar::desktop {

class PatchingCanvas final : public Canvas {
 public:
  // A new size makes the next frame be painted whole.
  void Resize(int width, int height);

  // These only note what is asked for.
  void Clear(Color color) override;
  void Draw(const Stamp& stamp, const Box& clip) override;

  // Brings the picture up to date, and returns the parts that were painted.
  std::vector<Box> Finish();
  const Bitmap& picture() const { return picture_; }

 private:
  struct Noted {
    Stamp stamp;
    Box area;  // the pixels that it can touch
  };

  std::vector<Box> ChangedPatches() const;
  void PaintOnSeveralThreads(std::span<const Box> patches);
  void Paint(const Box& patch);

  Bitmap picture_;
  int columns_ = 0;
  int rows_ = 0;
  Color background_;
  std::vector<Noted> stamps_;
  std::vector<std::size_t> hashes_;
  // Bitmaps are hashed by their addresses, which must not be reused for one more frame.
  std::vector<Noted> lastStamps_;
  std::vector<std::size_t> lastHashes_;
};

}  // namespace lollimar::desktop
