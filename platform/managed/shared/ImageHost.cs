using System;
using System.Buffers.Binary;
using System.Drawing;
using System.IO;
using System.IO.Compression;
using System.Runtime.InteropServices;
using System.Text;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>What the drawing module asks of an image it holds the handle of: its size, and its
    /// pixels as a PNG file (blank: nothing is drawn on an image here).</summary>
    public static unsafe class ImageHost
    {
        [UnmanagedCallersOnly]
        public static int GetSize(IntPtr handle, int* width, int* height)
        {
            try
            {
                Size size = ((Image)Handles.Target(handle)).Size;
                (*width, *height) = (size.Width, size.Height);
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }

        /// <summary>The PNG file in memory that malloc gave, which the caller frees.</summary>
        [UnmanagedCallersOnly]
        public static int GetPng(IntPtr handle, byte** data, int* length)
        {
            try
            {
                byte[] png = Png.Blank(((Image)Handles.Target(handle)).Size);
                byte* copy = (byte*)NativeMemory.Alloc((nuint)png.Length);
                png.CopyTo(new Span<byte>(copy, png.Length));
                *data = copy;
                *length = png.Length;
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }
    }

    /// <summary>PNG files of blank images: opaque white, 8-bit RGB, one filter byte a row.</summary>
    internal static class Png
    {
        private static readonly uint[] Crcs = MakeCrcs();

        internal static byte[] Blank(Size size)
        {
            if (size.Width <= 0 || size.Height <= 0) throw new ArgumentException($"An image of {size.Width} by {size.Height} pixels has no PNG form.");
            using var file = new MemoryStream();
            file.Write(new byte[] { 0x89, (byte)'P', (byte)'N', (byte)'G', 0x0D, 0x0A, 0x1A, 0x0A });
            var header = new byte[13];
            BinaryPrimitives.WriteInt32BigEndian(header, size.Width);
            BinaryPrimitives.WriteInt32BigEndian(header.AsSpan(4), size.Height);
            header[8] = 8;  // bits per sample
            header[9] = 2;  // RGB
            Chunk(file, "IHDR", header);
            using var pixels = new MemoryStream();
            using (var zlib = new ZLibStream(pixels, CompressionLevel.Optimal, true))
            {
                var row = new byte[1 + 3 * size.Width];
                row.AsSpan(1).Fill(0xFF);
                for (int y = 0; y < size.Height; y++) zlib.Write(row);
            }
            Chunk(file, "IDAT", pixels.ToArray());
            Chunk(file, "IEND", Array.Empty<byte>());
            return file.ToArray();
        }

        private static void Chunk(Stream file, string type, byte[] data)
        {
            var head = new byte[8];
            BinaryPrimitives.WriteInt32BigEndian(head, data.Length);
            Encoding.ASCII.GetBytes(type, head.AsSpan(4));
            file.Write(head);
            file.Write(data);
            uint crc = Crc(Crc(0xFFFFFFFF, head.AsSpan(4)), data) ^ 0xFFFFFFFF;
            var sum = new byte[4];
            BinaryPrimitives.WriteUInt32BigEndian(sum, crc);
            file.Write(sum);
        }

        private static uint Crc(uint crc, ReadOnlySpan<byte> bytes)
        {
            foreach (byte b in bytes) crc = Crcs[(crc ^ b) & 0xFF] ^ (crc >> 8);
            return crc;
        }

        private static uint[] MakeCrcs()
        {
            var table = new uint[256];
            for (uint n = 0; n < 256; n++)
            {
                uint c = n;
                for (int k = 0; k < 8; k++) c = (c & 1) != 0 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
                table[n] = c;
            }
            return table;
        }
    }
}
