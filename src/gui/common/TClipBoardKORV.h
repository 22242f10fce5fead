#pragma once
// The context menu of the questionnaire's data fields: undo, cut, copy,
// filtered paste, clear and select all. Cut and copy take the whole text; the
// paste drops line breaks and offers each character to the field's key filter,
// ending the pasted text at the first refused character. The entries edit as
// the user does (heard by the form binder, undoable); on a read-only field
// only copy and select all act (cut copies).
#include <QObject>

class QMenu;
class QWidget;

namespace vex
{

// Dynamic property naming the data field a control is bound to; controls
// without it are not data fields and get nothing from a paste.
inline constexpr const char* PropriedadeCampo = "vexCampo";
// Dynamic property with a memo's maximum length (500 when absent).
inline constexpr const char* PropriedadeTamanhoMaximo = "vexTamanhoMaximo";

class TClipBoardKORV : public QObject
{
    Q_OBJECT
public:
    explicit TClipBoardKORV(QObject* pai = nullptr)
        : QObject(pai)
    {
    }

    // Each does nothing when campo is not a single-line edit or a memo.
    void UndoEdit(QWidget* campo);
    void CutAll(QWidget* campo);
    void CopyAll(QWidget* campo);
    void ColaFiltrado(QWidget* campo);
    void ClearEdit(QWidget* campo);
    void SelectAllEdit(QWidget* campo);

    // The six-entry menu for campo ("Desfazer" ... "Selecionar Tudo").
    QMenu* MenuContexto(QWidget* campo, QWidget* pai);
    // Replaces campo's own context menu with ours.
    void Instala(QWidget* campo);
};

} // namespace vex
