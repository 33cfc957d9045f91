inline constexpr int kExportTitle = 106;
void Show()
{
    ResourceString(kExportTitle);
}
