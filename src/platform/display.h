// The window, or whatever stands for it.
#pragma once

#include "platform/draw_list.h"
#include "platform/service.h"

namespace lollimar::platform {

enum class ScreenOrientation { Portrait, LandscapeLeft, AutoRotation };

class Display : public Service {
 public:
  virtual int width() const = 0;  // pixels
  virtual int height() const = 0;
  virtual float dotsPerInch() const = 0;

  virtual bool fullScreen() const = 0;
  virtual void SetFullScreen(bool on) = 0;
  // A desktop window keeps whatever shape its user gives it; there the lock is only recorded.
  virtual void LockOrientation(ScreenOrientation orientation) = 0;
  virtual void KeepAwake(bool on) = 0;

  // False while nobody can see the picture (minimised, or headless): drawing is then skipped.
  virtual bool visible() const = 0;
  virtual void Present(const DrawList& frame) = 0;
  // Paints the frame into a picture without showing it.
  virtual PicturePtr Capture(const DrawList& frame) = 0;
};

}  // namespace lollimar::platform
