#pragma once
// The focus-target list of the error list: one entry per list row, in the
// order the rows were added, holding the row's control names joined by ";".
// A row's tag is its index here, so the rows can be re-sorted freely.
#include <QStringList>

namespace vex
{

class TCamposFocus
{
public:
    // Empties the entries.
    void Limpa() { m_entradas.clear(); }
    // Appends one entry made of the names joined with ";".
    void Adiciona(const QStringList& campos) { m_entradas.append(campos.join(QLatin1Char(';'))); }
    // The names of entry indice split at ";"; empty for an index out of range.
    QStringList Campos(int indice) const;
    int Quantidade() const { return int(m_entradas.size()); }

private:
    QStringList m_entradas;
};

} // namespace vex
