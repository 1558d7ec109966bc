using System;
using System.IO;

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

        /// <summary>
        /// Puts the bytes the write gives into the file at the path whole, or changes nothing: they
        /// go to a new file beside it (in the same folder, so on the same file system), which is
        /// flushed to the disk and then renamed over the file, taking its permissions. A write that
        /// fails (a full disk, a limit on the file's size, an interruption) removes the new file and
        /// leaves the old one byte for byte, or no file where there was none; a process killed on the
        /// way leaves the old file or the new one whole (and at most the new file, which no reader
        /// takes for the old one). A path that is a symbolic link replaces the file it leads to.
        /// </summary>
        internal static void Replace(string path, string parameter, Action<Stream> write)
        {
            string target = Path.GetFullPath(Exact(path, parameter));
            if (new FileInfo(target) is { LinkTarget: not null } link && link.ResolveLinkTarget(returnFinalTarget: true) is { } linked)
                target = linked.FullName;
            string folder = Path.GetDirectoryName(target);
            string fresh = Path.Combine(folder, $".{Path.GetFileName(target)}.{Guid.NewGuid():N}.saving");
            try
            {
                using (var stream = new FileStream(fresh, FileMode.CreateNew, FileAccess.Write, FileShare.None))
                {
                    write(stream);
                    stream.Flush(flushToDisk: true);
                }
                if (!OperatingSystem.IsWindows() && File.Exists(target)) File.SetUnixFileMode(fresh, File.GetUnixFileMode(target));
                File.Move(fresh, target, overwrite: true);
            }
            catch
            {
                File.Delete(fresh);
                throw;
            }
        }

        /// <summary><see cref="Replace(string, string, Action{Stream})"/> with the bytes given.</summary>
        internal static void Replace(string path, string parameter, byte[] data) =>
            Replace(path, parameter, stream => stream.Write(data, 0, data.Length));
    }
}
