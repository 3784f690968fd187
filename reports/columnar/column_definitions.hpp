#pragma once
// LoadColumnDefinitions: the columns of a columnar definition, rows of CRG in
// the order of CRG:CRGLLAVE whose code matches without regard to letter case,
// into the column vector.
#include <string_view>

#include "reports/columnar/column_loop.hpp"
#include "reports/columnar/column_vector.hpp"

namespace qaru::columnar {

// The vector holds eight columns: a ninth row of the same code and those after
// it are left out, and the user is told once which definition has too many.
inline constexpr const char* kTooManyColumns =
    "El Informe Columnario %s tiene más de 8 columnas: solo se toman las 8 primeras";

// Fills entries 1..n from the rows read and answers n (0..8); the entries
// after n keep what they held (the caller clears the vector first).
int loadColumnDefinitions(ColumnVector& columns, std::string_view code,
                          const MessageSink& showMessage);

}  // namespace qaru::columnar
