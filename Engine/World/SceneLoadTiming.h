#pragma once
// How long the scene manager spent reading the document of the scene it brought to life last. The
// document is read a frame or more before its objects are built, so the frame that builds them
// does not show that time; the application adds it to the load it reports.

namespace Engine::SceneLoadTiming {

double LastDocumentMs();

}  // namespace Engine::SceneLoadTiming
