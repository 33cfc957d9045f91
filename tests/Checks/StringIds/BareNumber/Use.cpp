void Show()
{
    LoadResourceString(106);
}
