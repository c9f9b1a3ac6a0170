/*
 * Divides the width by the aspect for a height, then halves it, as orthographic size is half the
 * view: width 10 at aspect 0.5 gives 10.
 */
#include "map/camera/camera_fit.h"

#include "engine/render/camera.h"

void CameraFit::SetWidth(float width, float minHeight) {
    Camera& camera = *GetNode().Get<Camera>();
    camera.SetOrthographicSize(std::max(width / camera.Aspect(), minHeight) / 2);
}
