QString Text(int id)
{
    return QString::fromStdString(LoadResourceString(id));
}
void Show()
{
    Text(105);
}
