#pragma once

// The terms dialog shown before an export ("Terms of Service"): the author ticks the terms, and
// for an ormo application the store's terms too; Confirm is enabled only then. The times of the
// last ticks are kept for the export record.

#include "Export/ExportContext.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

class CPackageNotice : public QDialog {
public:
    CPackageNotice(bool appMode, QWidget* parent = nullptr);

    ExportTime TermsConsentTime() const { return m_termsTime; }
    ExportTime StoreConsentTime() const { return m_storeTime; }
    QCheckBox* TermsBox() const { return m_terms; }
    QCheckBox* StoreBox() const { return m_store; }
    QPushButton* ConfirmButton() const { return m_confirm; }

private:
    void OnBnClickedAgreeTerms();
    void OnBnClickedAgreeStore();
    void UpdateConfirm();

    bool m_bAppMode;
    QCheckBox* m_terms;
    QCheckBox* m_store = nullptr;
    QPushButton* m_confirm;
    ExportTime m_termsTime = 0;
    ExportTime m_storeTime = 0;
};
