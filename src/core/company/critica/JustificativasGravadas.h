#pragma once
// The stored confirmations and justifications of the open company (INFJUST)
// or of one of its local units (INFJUSTUL), as the two "Justificativas"
// screens review, edit and delete them. The screens ask the questions; this
// class reads and writes the rows.
#include "core/common/base/Interacao.h"

#include <QList>

namespace vex
{

class TdmForm;
class TCustomCritica;

struct JustificativaGravada {
    QString codigo; // three digits
    QString texto; // JUSTERRO
    QString legenda; // JUSTERRO2: the caption listed when it was stored
};

class JustificativasGravadas
{
public:
    // ul empty: the company's rows; otherwise the rows of that unit.
    JustificativasGravadas(TdmForm& dm, IInteracao& ui, const QString& ul = {});

    // Reads the rows in code order. On failure shows "Não foi possível abrir
    // a tabela de Justificativas!!" and returns false (list empty).
    bool Abre();
    const QList<JustificativaGravada>& itens() const { return m_itens; }

    // Second column of the screen's list: for the company, codes 1 to 109,
    // 140 to 185 and 187 show the stored caption from its sixth character
    // (without blank, code and colon), others nothing; for a unit, the title
    // of the code in catalogo.
    QString TextoLista(int i, const TCustomCritica& catalogo) const;

    // Stores a new text for the code (the screens save when the row or the
    // screen is left). Failure: "Erro de gravação na tabela InfJust" /
    // "Erro de gravação na tabela InfJustl" and false.
    bool GravaTexto(const QString& codigo, const QString& texto);
    // Deletes the code's row ("Apagar Justificativa"); false (message shown) on failure.
    bool Apaga(const QString& codigo);
    // Codes whose stored text is empty after trimming: the screens offer them
    // for deletion when left.
    QStringList CodigosSemTexto() const;

private:
    TdmForm& m_dm;
    IInteracao& m_ui;
    QString m_ul;
    QList<JustificativaGravada> m_itens;
};

} // namespace vex
