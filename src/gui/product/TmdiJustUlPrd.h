#pragma once
// "Justificativas ULs/Produto": the stored confirmations and justifications
// of the current unit's product-line errors (INFJUSTULPRD). Every selection
// and the closing run the clean-up: the shown text is saved, and each row
// with an empty text is offered for deletion once; "Não" keeps it.
// "Apagar Justificativa" deletes the entry's row of this unit only.
#include "gui/product/TelaJustificativas.h"

#include <QSet>

namespace vex::prd
{

class TmdiJustUlPrd : public TelaJustificativas
{
    Q_OBJECT
public:
    // sufixo, dv: the navigator's current unit.
    TmdiJustUlPrd(TdmForm& dm, IPrincipal& principal, IInteracao& ui, const QString& sufixo,
        const QString& dv, QWidget* pai = nullptr);
    ~TmdiJustUlPrd() override;

    // Reads the unit's rows into the list.
    void Carrega();
    void BtnDelJustClick();
    // Saves the shown text, then asks about every empty row not asked
    // before; "Sim" deletes it. False when a write failed.
    bool Limpa();

    QLabel* RotuloUl() const { return m_ul; }

    // ITelaCapitulo
    void AoFechar() override { Limpa(); }

private:
    void LvJustSelectItem(QTreeWidgetItem* atual, QTreeWidgetItem* anterior);
    bool salvaTexto(QTreeWidgetItem* item);
    QString chave(const QTreeWidgetItem* item) const;

    QString m_sufixo;
    QString m_dv;
    bool m_limpando = false;
    bool m_fechado = false;
    QSet<QString> m_mantidas; // empty rows the user chose to keep
};

} // namespace vex::prd
