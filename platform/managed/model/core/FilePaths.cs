using System;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// File names as the model hands them to the file system, which takes a name as UTF-8 bytes. A
    /// name with a lone surrogate (a str decoded from bytes that are not UTF-8, or a broken str) has
    /// no such bytes: the framework would put U+FFFD in its place and reach another file. Such a
    /// name is refused before anything is opened, read or written; every other name is passed as it is.
    /// </summary>
    internal static class FilePaths
    {
        internal static string Exact(string path, string parameter)
        {
            if (path == null) return null;
            for (int i = 0; i < path.Length; i++)
            {
                if (!char.IsSurrogate(path[i])) continue;
                if (char.IsHighSurrogate(path[i]) && i + 1 < path.Length && char.IsLowSurrogate(path[i + 1]))
                {
                    i++;
                    continue;
                }
                throw new ArgumentException(
                    $"The file name cannot be given to the file system as it is: it holds the lone surrogate " +
                    $"U+{(int)path[i]:X4} at {i}.", parameter);
            }
            return path;
        }
    }
}
