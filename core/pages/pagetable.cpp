// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pages/pagetable.h"

namespace calventa {

// The table is built once, on the first call, as a function-local static. Every call returns a
// reference to that same vector, so callers see one shared list for the life of the program. A
// caller that needs to change a row must copy it first, because the reference is const.
const std::vector<PageEntry> &PageTable::entries()
{
    // Each row is menu, submenu, caption, page, in that order. The row order is the menu order, so
    // rows that share a submenu must stay next to each other; the submenu appears where its first
    // row stands. An empty submenu places the caption directly in the menu. Page names are used
    // only to find the page file. An inserted page such as gr5b gets its menu place from its
    // position in this list, not from its name.
    static const std::vector<PageEntry> table = {
        {"INDEX", "", "INDEX A-P", "index1"},
        {"INDEX", "", "INDEX P-V", "index2"},
        {"GRAMMATICA", "", "PARTES ORATIONIS", "gr1"},
        {"GRAMMATICA", "", "NOMINA", "gr2"},
        {"GRAMMATICA", "SVBSTANTIVA", "DECLINATIO PRIMA", "gr3"},
        {"GRAMMATICA", "SVBSTANTIVA", "DECLINATIO SECVNDA", "gr4"},
        {"GRAMMATICA", "SVBSTANTIVA", "DECLINATIO TERTIA A1", "gr5"},
        {"GRAMMATICA", "SVBSTANTIVA", "DECLINATIO TERTIA A2", "gr5b"},
        {"GRAMMATICA", "SVBSTANTIVA", "DECLINATIO TERTIA B", "gr6"},
        {"GRAMMATICA", "SVBSTANTIVA", "DECLINATIO QVARTA", "gr7"},
        {"GRAMMATICA", "SVBSTANTIVA", "DECLINATIO QVINTA", "gr8"},
        {"GRAMMATICA", "ADIECTIVA", "DECLINATIO PRIMA ET SECVNDA", "gr9"},
        {"GRAMMATICA", "ADIECTIVA", "DECLINATIO TERTIA 1", "gr10"},
        {"GRAMMATICA", "ADIECTIVA", "DECLINATIO TERTIA 2", "gr10b"},
        {"GRAMMATICA", "ADIECTIVA", "COMPARATIO", "gr11"},
        {"GRAMMATICA", "ADIECTIVA", "ADIECTIVA ET ADVERBIA", "gr12"},
        {"GRAMMATICA", "", "NVMERALIA", "gr13"},
        {"GRAMMATICA", "PRONOMINA", "PRONOMINA PERSONALIA", "gr14"},
        {"GRAMMATICA", "PRONOMINA", "PRONOMINA DEMONSTRATIVA", "gr15"},
        {"GRAMMATICA", "PRONOMINA", "PRONOMINA INTERROGATIVA", "gr16"},
        {"GRAMMATICA", "PRONOMINA", "PRONOMINA INDEFINITA", "gr17"},
        {"GRAMMATICA", "VERBA", "GENVS ET MODVS", "gr18"},
        {"GRAMMATICA", "VERBA", "CONIVGATIO VERBORVM ACTIVVM 1", "gr19"},
        {"GRAMMATICA", "VERBA", "CONIUGATIO VERBORVM ACTIVVM 2", "gr19b"},
        {"GRAMMATICA", "VERBA", "CONIVGATIO VERBORVM PASSIVVM 1", "gr19c"},
        {"GRAMMATICA", "VERBA", "CONIVGATIO VERBORVM PASSIVVM 2", "gr19d"},
        {"GRAMMATICA", "VERBA", "VERBA DEPONENTIA", "gr20"},
        {"GRAMMATICA", "VERBA", "CONIVGATIO TERTIA 1", "gr21"},
        {"GRAMMATICA", "VERBA", "CONIVGATIO TERTIA 2", "gr21b"},
        {"GRAMMATICA", "VERBA", "VERBA ANOMALA 1-1", "gr22"},
        {"GRAMMATICA", "VERBA", "VERBA ANOMALA 1-2", "gr22b"},
        {"GRAMMATICA", "VERBA", "VERBA ANOMALA 1-3", "gr22c"},
        {"GRAMMATICA", "VERBA", "VERBA ANOMALA 2-1", "gr23"},
        {"GRAMMATICA", "VERBA", "VERBA ANOMALA 2-2", "gr23b"},
        {"GRAMMATICA", "VERBA", "VERBA ANOMALA 2-3", "gr23c"},
        {"GRAMMATICA", "VERBA", "VERBA ANOMALA 2-4", "gr23d"},
        {"GRAMMATICA", "VERBA", "VERBA ANOMALA 3", "gr24"},
        {"GRAMMATICA", "", "INDEX VERBORVM", "gr24b"},
        {"GRAMMATICA", "INDEX DECLINATIONVM ET CONIVGATIONVM", "1", "gr25"},
        {"GRAMMATICA", "INDEX DECLINATIONVM ET CONIVGATIONVM", "2", "gr26"},
        {"GRAMMATICA", "INDEX DECLINATIONVM ET CONIVGATIONVM", "3", "gr27"},
        {"GRAMMATICA", "INDEX DECLINATIONVM ET CONIVGATIONVM", "4", "gr28"},
    };
    // Callers may keep this reference, since the static outlives every call.
    return table;
}

}  // namespace calventa
