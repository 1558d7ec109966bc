using System;
using System.Runtime.InteropServices;
using System.Text;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>An argument passed by the native module: a kind tag and a handle (or 0).</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct VariantArg
    {
        public const int ClassHandle = 0;
        public const int StructHandle = 1;

        public int Kind;
        public long Value;
    }

    /// <summary>Characters lent by a Python str: its own storage, 1, 2 or 4 bytes per code point.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public unsafe struct PyStringArg
    {
        public int Length;
        public uint Width;
        public void* Data;

        /// <summary>Copies the lent characters into a .NET string.</summary>
        internal string Read()
        {
            if (Length < 0) throw new ArgumentOutOfRangeException(nameof(Length), Length, "Negative string length.");
            if (Length == 0) return string.Empty;
            if (Data == null) throw new ArgumentNullException(nameof(Data), "The string has no characters.");
            switch (Width)
            {
                case 1:
                    return Encoding.Latin1.GetString((byte*)Data, Length);
                case 2:
                    return new string((char*)Data, 0, Length);
                case 4:
                    // Code by code: a str may hold lone surrogates, which a UTF-32 decoder would replace.
                    var text = new StringBuilder(Length);
                    uint* codes = (uint*)Data;
                    for (int i = 0; i < Length; i++)
                    {
                        uint code = codes[i];
                        if (code < 0x10000) text.Append((char)code);
                        else if (code <= 0x10FFFF) text.Append(char.ConvertFromUtf32((int)code));
                        else throw new ArgumentException($"Code point 0x{code:X} is out of range.", nameof(Data));
                    }
                    return text.ToString();
                default:
                    throw new NotSupportedException($"Unsupported character width {Width}.");
            }
        }
    }
}
