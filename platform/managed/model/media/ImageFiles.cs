using System;
using System.Runtime.InteropServices;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>What the drawing module asks of the main module's assembly to write an image it holds
    /// the handle of to a path: its PNG file, through the replacing write of every save to a path
    /// (see <see cref="FilePaths.Replace(ReadOnlySpan{byte}, byte[])"/>).</summary>
    public static unsafe class ImageFiles
    {
        /// <summary>Writes the PNG file of the image to the path given as the file system's bytes,
        /// NUL-terminated (any bytes: see <see cref="FilePaths.Replace(ReadOnlySpan{byte}, byte[])"/>);
        /// 0, or -1 with the error raised.</summary>
        [UnmanagedCallersOnly]
        public static int SavePng(IntPtr handle, byte* path)
        {
            try
            {
                byte[] png = Png.Blank(((System.Drawing.Image)Handles.Target(handle)).Size);
                FilePaths.Replace(MemoryMarshal.CreateReadOnlySpanFromNullTerminated(path), png);
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }
    }
}
