// Below the records a "code" is something else: a tag code, a character code.
int Other(int code)
{
    return code == 3 ? 1 : 0;
}
