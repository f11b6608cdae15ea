/*
 * Binds the shared main-camera helpers to SkySunRays, so each call looks up the current main
 * camera.
 */
#include "engine/sky/SkySunRays.h"

#include "engine/sky/MainCameraEffect.h"

namespace Engine {

SkySunRays* SkySunRays::OnMainCamera() { return MainCameraEffect<SkySunRays>(); }

bool SkySunRays::SetOnMainCamera(bool on) { return SetMainCameraEffect<SkySunRays>(on); }

} // namespace Engine
