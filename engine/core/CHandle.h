#pragma once

#include <memory>

namespace vorla {

template <auto Close>
struct CloseWith {
    template <class T>
    void operator()(T* handle) const {
        Close(handle);
    }
};

/// Owns a C library's handle: `CHandle<SNDFILE, sf_close>`.
template <class T, auto Close>
using CHandle = std::unique_ptr<T, CloseWith<Close>>;

}  // namespace vorla
