#pragma once
// An owning pointer to one of libgsf's objects (a GObject), which lets go of its reference
// when it goes.

#include <glib-object.h>

#include <memory>

namespace cad {

struct ObjectUnref {
    void operator()(gpointer object) const
    {
        if (object != nullptr)
            g_object_unref(object);
    }
};

template <typename T>
using GsfPtr = std::unique_ptr<T, ObjectUnref>;

}  // namespace cad
