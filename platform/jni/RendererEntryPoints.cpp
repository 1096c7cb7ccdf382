// The native methods through which the Java host's renderer drives the game, all on one thread.
// tests/jni/host/ holds a small host that declares them.
#include <SDL.h>
#include <jni.h>

#include <memory>

#include "core/AppDelegate.h"
#include "core/Settings.h"
#include "engine/Director.h"
#include "engine/Notifications.h"
#include "engine/render/Display.h"
#include "engine/system/Audio.h"
#include "engine/system/Files.h"
#include "engine/system/HttpClient.h"
#include "engine/system/Preferences.h"
#include "engine/system/Resources.h"
#include "engine/widgets/InputBox.h"
#include "jni/JavaText.h"
#include "jni/JvmHost.h"

namespace {

using engine::director;
using vexhold::jni::fromJava;

/// The memory that frames are drawn into before the host fetches them.
class Surface {
public:
    Surface(int width, int height)
        : pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                 SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(pixels.get()), SDL_DestroyRenderer) {
        director().display().attach(renderer.get());
        director().display().setFrameSize(engine::Size(width, height));
    }
    ~Surface() { director().display().attach(nullptr); }

    void drawInto(JNIEnv* env, jintArray target) {
        if (!renderer || env->GetArrayLength(target) < pixels->w * pixels->h) return;
        director().draw();
        SDL_RenderFlush(renderer.get());
        env->SetIntArrayRegion(target, 0, pixels->w * pixels->h, static_cast<const jint*>(pixels->pixels));
        director().display().prepareASheet();
    }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

std::unique_ptr<Surface>& surface() {
    static std::unique_ptr<Surface> current;
    return current;
}

engine::Point toDesign(jfloat x, jfloat y) {
    return director().display().toDesign({x, y});
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    static vexhold::jni::JvmHost host(vm);
    engine::host::setBackend(&host);
    return JNI_VERSION_1_4;
}

/// Comes before the renderer starts. A null server keeps the built-in addresses.
JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeConfigure(JNIEnv* env, jclass,
                                                                               jstring resources,
                                                                               jstring writable,
                                                                               jstring server) {
    engine::resources::setRoot(fromJava(env, resources));
    engine::files::setWritableDirectory(fromJava(env, writable));
    if (server) vexhold::Settings::shared().useServer(fromJava(env, server));
}

/// The renderer start, called whenever the host has made its surface anew. Only the first launches the game.
JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                          jint height) {
    surface().reset();
    surface() = std::make_unique<Surface>(width, height);
    if (director().isLaunched()) {
        director().display().reloadTextures();
        engine::notifications::post("event_come_to_foreground");
    } else {
        engine::audio::openDevice();
        director().run(std::make_unique<vexhold::AppDelegate>());
    }
}

/// Plays one frame and, unless `pixels` is null, draws it there as ARGB rows. False once the player has quit.
JNIEXPORT jboolean JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeRender(JNIEnv* env, jclass,
                                                                                jfloat seconds,
                                                                                jintArray pixels) {
    if (director().isAnimating()) director().step(seconds);
    if (pixels && surface()) surface()->drawInto(env, pixels);
    return !director().hasQuit();
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeTouchBegan(JNIEnv*, jclass, jfloat x,
                                                                                jfloat y) {
    director().touchBegan(toDesign(x, y));
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeTouchMoved(JNIEnv*, jclass, jfloat x,
                                                                                jfloat y) {
    director().touchMoved(toDesign(x, y));
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeTouchEnded(JNIEnv*, jclass, jfloat x,
                                                                                jfloat y) {
    director().touchEnded(toDesign(x, y));
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeBackKey(JNIEnv*, jclass) {
    director().backKey();
}

/// The text of the box that has the keyboard, for the host's editor; null when no box has.
JNIEXPORT jstring JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeGetInputText(JNIEnv* env, jclass) {
    const engine::InputBox* box = director().focusedInput();
    return box ? vexhold::jni::toJava(env, box->text()) : nullptr;
}

/// Hands the edited text back and takes the keyboard from the box.
JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeSetInputText(JNIEnv* env, jclass,
                                                                                  jstring text) {
    if (engine::InputBox* box = director().focusedInput()) {
        box->setText(fromJava(env, text));
        box->endEditing();
    }
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeOnPause(JNIEnv*, jclass) {
    director().enterBackground();
    engine::preferences::flush();
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeOnResume(JNIEnv*, jclass) {
    director().enterForeground();
}

/// Comes before the process ends, so that the screen on stage can save.
JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_VexholdRenderer_nativeOnDestroy(JNIEnv*, jclass) {
    director().shutDown();
    engine::http::shutDown();
    engine::audio::shutDown();
    engine::preferences::flush();
    surface().reset();
}

}  // extern "C"
