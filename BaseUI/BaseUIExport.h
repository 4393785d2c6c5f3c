#pragma once
// What libBaseUI shows to applications. The library is built with hidden symbols: only what is
// marked here is exported, as Qt's own libraries do.
#include <QtGlobal>

#if defined(BASEUI_LIBRARY)
#define BASEUI_EXPORT Q_DECL_EXPORT
#else
#define BASEUI_EXPORT Q_DECL_IMPORT
#endif

// Helpers no application uses that the tests, the benchmarks and phone-sim reach inside the
// library. Exported only by a build that has them (BASEUI_TEST_EXPORTS, on by default).
#if defined(BASEUI_TEST_EXPORTS)
#define BASEUI_TEST_EXPORT BASEUI_EXPORT
#else
#define BASEUI_TEST_EXPORT
#endif
