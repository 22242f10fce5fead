#pragma once
// "Justificativas ULs": the stored confirmations and justifications of the
// company's unit-level errors (INFJUSTULS). The text of the selected entry
// is edited in place and saved when another entry is chosen or the screen
// closes; "Apagar Justificativa" deletes the entry's row; the clean-up run
// by the main window before its commands asks about every empty text.
#include "gui/product/TelaJustificativas.h"

namespace vex::prd
{

class TmdiJustUl : public TelaJustificativas
{
    Q_OBJECT
public:
    TmdiJustUl(TdmForm& dm, IPrincipal& principal, IInteracao& ui, QWidget* pai = nullptr);
    ~TmdiJustUl() override;

    // Reads the company's rows into the list (failure: "Não foi possível
    // abrir a tabela de Justificativas!!", the list stays empty).
    void RefreshInfJust();
    // "Apagar Justificativa" on the selected entry, after confirmation.
    void BtnDelJustClick();
    // The clean-up: saves the text shown, then for each row with an empty
    // text asks whether to delete it; false when the user kept one (its memo
    // has the focus and the caller abandons its command).
    bool Limpa();

    // ITelaCapitulo
    bool JustificativaPendente() override { return !Limpa(); }
    void AoFechar() override;

private:
    void LvJustSelectItem(QTreeWidgetItem* atual, QTreeWidgetItem* anterior);
    // Saves the memo's text into item's row when it was changed; false on failure.
    bool salvaTexto(QTreeWidgetItem* item);
    bool exclui(QTreeWidgetItem* item, const QString& falha);
    bool m_limpando = false;
};

} // namespace vex::prd
