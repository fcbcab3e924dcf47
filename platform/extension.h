#pragma once
// Parts that only some windows need (the web engine of the route view, ...) live in libraries of their own that
// the program loads when first used, so that its start does not wait for them. Such a library sits beside
// the program's other libraries and shares their process-wide state; it offers plain functions by name.
//
//     using OpenRouteView = void (*)(QWidget* owner);
//     Extension::function<OpenRouteView>("varnel_maps", "varnelOpenRouteView")(this);
#include <QString>
#include <QtGlobal>

namespace Extension {
// The function of the library ("varnel_maps" for libvarnel_maps.so), loaded once and kept for the life of the
// program. Throws std::runtime_error naming the library and the reason when it cannot be loaded.
QFunctionPointer resolve(const QString& library, const char* function);

// Loads the library with its symbols seen by every library loaded after it: one that stands in for functions
// of another (the database client's). The first load of a library decides how it is loaded.
void loadGlobal(const QString& library);

template <class F>
F function(const QString& library, const char* name)
{
    return reinterpret_cast<F>(resolve(library, name));
}
}  // namespace Extension
