using System;
using System.IO;
using System.Runtime.InteropServices;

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
        /// made for the owner alone, flushed to the disk and then renamed over the file, taking its
        /// mode (set-user-ID, set-group-ID and sticky bits aside) and its owner and group. A write
        /// that fails (a full disk, a limit on the file's size, an interruption) removes the new file
        /// and leaves the old one byte for byte, or no file where there was none; a process killed on
        /// the way leaves the old file or the new one whole, and at most the new file, which no reader
        /// takes for the old one and no one reads whom the old one kept out. A path that is a
        /// symbolic link replaces the file it leads to.
        /// The file system's rights decide as for a write of the file itself: a file the caller may
        /// not write is refused. Where no new file can take the place of the old one, the write goes
        /// into the file itself, which a failed write can leave cut short: a file the caller may
        /// write in a folder where it may make no file (or, in a sticky folder, rename over no file
        /// of another's), a file with other hard links, one whose owner or group the new file cannot
        /// take. What is no regular file (a pipe, a device, a socket, /dev/stdout) is written into.
        /// Every refusal names the path given.
        /// </summary>
        internal static void Replace(string path, string parameter, Action<Stream> write)
        {
            string given = Exact(path, parameter);
            string target = Path.GetFullPath(given);
            bool linux = OperatingSystem.IsLinux();
            int mode = 0;
            uint links = 0, uid = 0, gid = 0;
            bool there = linux && Stat(target, out mode, out links, out uid, out gid);
            if (there && !Regular(mode))
            {
                Into(given, target, false, write);
                return;
            }
            if (new FileInfo(target) is { LinkTarget: not null } link && link.ResolveLinkTarget(returnFinalTarget: true) is { } linked)
                target = linked.FullName;
            if (!linux)
            {
                Whole(given, target, false, 0, 0, 0, write);
                return;
            }
            string folder = Path.GetDirectoryName(target);
            if (!Directory.Exists(folder)) throw new DirectoryNotFoundException($"Could not find a part of the path '{given}'.");
            if (!there)
            {
                if (!May(folder, Write | Search)) throw Denied(given);
            }
            else
            {
                if (!May(target, Write)) throw Denied(given);
                if (links > 1 || !MayReplace(folder, uid))
                {
                    Into(given, target, true, write);
                    return;
                }
            }
            if (!Whole(given, target, there, mode, uid, gid, write)) Into(given, target, true, write);
        }

        /// <summary>The write to a new file beside the target, renamed over it, taking the mode, owner
        /// and group of the target where there is one; false, with nothing written, where the new
        /// file cannot take the target's owner and group.</summary>
        private static bool Whole(string given, string target, bool there, int mode, uint uid, uint gid, Action<Stream> write)
        {
            string fresh = Path.Combine(Path.GetDirectoryName(target), FreshName(Path.GetFileName(target)));
            try
            {
                // A new file for a file that is there is the owner's alone until it takes the
                // file's mode; one for a new file is made as any new file is.
                var options = new FileStreamOptions { Mode = FileMode.CreateNew, Access = FileAccess.Write, Share = FileShare.None };
                if (there) options.UnixCreateMode = UnixFileMode.UserRead | UnixFileMode.UserWrite;
                using (var stream = new FileStream(fresh, options))
                {
                    if (there && !GiveOwner(fresh, uid, gid))
                    {
                        stream.Dispose();
                        File.Delete(fresh);
                        return false;
                    }
                    write(stream);
                    stream.Flush(flushToDisk: true);
                }
                if (there) File.SetUnixFileMode(fresh, (UnixFileMode)(mode & 0x1FF));
                else if (!OperatingSystem.IsWindows() && File.Exists(target)) File.SetUnixFileMode(fresh, File.GetUnixFileMode(target) & ~Special);
                File.Move(fresh, target, overwrite: true);
                return true;
            }
            catch (Exception e)
            {
                File.Delete(fresh);
                if (AsGiven(e, fresh, given) is { } named) throw named;
                throw;
            }
        }

        private const UnixFileMode Special = UnixFileMode.SetUser | UnixFileMode.SetGroup | UnixFileMode.StickyBit;

        /// <summary>The write into the file itself: a regular file is cut to what is written and
        /// flushed to the disk.</summary>
        private static void Into(string given, string target, bool regular, Action<Stream> write)
        {
            try
            {
                using var stream = new FileStream(target, FileMode.Open, FileAccess.Write, FileShare.ReadWrite);
                write(stream);
                if (regular) stream.SetLength(stream.Position);
                stream.Flush(flushToDisk: regular);
            }
            catch (Exception e) when (AsGiven(e, target, given) is { } named)
            {
                throw named;
            }
        }

        /// <summary>The name of the new file beside a target: hidden, marked as a save's, and no
        /// longer than the file system takes a name (255 bytes) wherever it takes the target's.</summary>
        private static string FreshName(string name)
        {
            string mark = "." + Convert.ToHexString(System.Security.Cryptography.RandomNumberGenerator.GetBytes(8)).ToLowerInvariant() + ".saving";
            int room = 255 - 1 - mark.Length;
            int length = 0, bytes = 0;
            while (length < name.Length)
            {
                int width = char.IsHighSurrogate(name[length]) && length + 1 < name.Length ? 2 : 1;
                int size = System.Text.Encoding.UTF8.GetByteCount(name.AsSpan(length, width));
                if (bytes + size > room) break;
                bytes += size;
                length += width;
            }
            return "." + name.Substring(0, length) + mark;
        }

        private static UnauthorizedAccessException Denied(string given) => new UnauthorizedAccessException($"Access to the path '{given}' is denied.");

        /// <summary>The refusal, naming the path given where it names the file the write made or
        /// opened; null for one that names neither.</summary>
        private static Exception AsGiven(Exception e, string made, string given)
        {
            if (made == given || !e.Message.Contains(made)) return null;
            string message = e.Message.Replace(made, given);
            return e switch
            {
                DirectoryNotFoundException => new DirectoryNotFoundException(message, e),
                PathTooLongException => new PathTooLongException(message, e),
                FileNotFoundException => new FileNotFoundException(message, given, e),
                UnauthorizedAccessException => new UnauthorizedAccessException(message, e),
                IOException => new IOException(message, e),
                _ => null,
            };
        }

        /// <summary>What the file system tells of a node (its links followed), read with statx,
        /// whose record is the same on every architecture: its type and mode, hard links, owner and
        /// group; false where there is none (or none can be told).</summary>
        private static unsafe bool Stat(string path, out int mode, out uint links, out uint uid, out uint gid)
        {
            byte* record = stackalloc byte[256];
            (mode, links, uid, gid) = (0, 0, 0, 0);
            if (statx(AtCwd, path, 0, 0x7FF, record) != 0) return false;
            (links, uid, gid, mode) = (*(uint*)(record + 16), *(uint*)(record + 20), *(uint*)(record + 24), *(ushort*)(record + 28));
            return true;
        }

        private const int AtCwd = -100, AtEaccess = 0x200, Write = 2, Search = 1, Sticky = 0x200;

        private static bool Regular(int mode) => (mode & 0xF000) == 0x8000;

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe int statx(int dirfd, [MarshalAs(UnmanagedType.LPUTF8Str)] string path, int flags, uint mask, byte* record);

        [DllImport("libc", SetLastError = true)]
        private static extern int faccessat(int dirfd, [MarshalAs(UnmanagedType.LPUTF8Str)] string path, int mode, int flags);

        [DllImport("libc", SetLastError = true)]
        private static extern int chown([MarshalAs(UnmanagedType.LPUTF8Str)] string path, uint owner, uint group);

        [DllImport("libc")]
        private static extern uint geteuid();

        /// <summary>Whether the process may do what the mode asks (write, search) of the path.</summary>
        private static bool May(string path, int mode) => faccessat(AtCwd, path, mode, AtEaccess) == 0;

        /// <summary>Whether a file made in the folder may be renamed over a file of the owner given:
        /// the folder takes new files, and unless it is sticky, or the process owns the file or the
        /// folder (or is root), a rename over another's file.</summary>
        private static bool MayReplace(string folder, uint owner)
        {
            if (!May(folder, Write | Search)) return false;
            uint me = geteuid();
            return me == 0 || owner == me || !Stat(folder, out int mode, out _, out uint folderOwner, out _) || (mode & Sticky) == 0 ||
                   folderOwner == me;
        }

        /// <summary>Gives the new file the owner and group given, where they are not already its own;
        /// whether it has them.</summary>
        private static bool GiveOwner(string fresh, uint uid, uint gid)
        {
            if (!Stat(fresh, out _, out _, out uint own, out uint group)) return false;
            return own == uid && group == gid || chown(fresh, uid, gid) == 0;
        }

        /// <summary><see cref="Replace(string, string, Action{Stream})"/> with the bytes given.</summary>
        internal static void Replace(string path, string parameter, byte[] data) =>
            Replace(path, parameter, stream => stream.Write(data, 0, data.Length));
    }
}
