#pragma once

#include <QIcon>

namespace lexivane {

// The pictures of the tips editor's seven buttons.
enum class TEditorGlyph { Include, IncludeAll, ExcludeAll, Exclude, Add, Edit, Delete };

QIcon EditorGlyph(TEditorGlyph glyph);

}  // namespace lexivane
