using System;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// The native module's callback tables, in their slot order: the table of tables holds read,
    /// write, buffer, tpo api, iter, ucol, olist, oseq and rawio. A slot the module does not fill
    /// is null; calling it is an error.
    /// </summary>
    internal static unsafe class PyTables
    {
        // Read: a lent Python object into a managed value.
        internal static delegate* unmanaged<IntPtr, PyStringArg*, int> ReadString;
        internal static delegate* unmanaged<IntPtr, int> ReadBool;
        internal static delegate* unmanaged<IntPtr, long*, int> ReadVersLong;
        internal static delegate* unmanaged<IntPtr, double*, int> ReadDouble;
        internal static delegate* unmanaged<IntPtr, uint*, int> ReadDecimal;
        internal static delegate* unmanaged<IntPtr, uint*, int> ReadDecimalTuple;
        internal static delegate* unmanaged<IntPtr, long*, int> ReadVersDateTime;
        internal static delegate* unmanaged<IntPtr, long*, int> ReadVersDate;
        internal static delegate* unmanaged<IntPtr, long*, int> ReadVersTime;
        internal static delegate* unmanaged<IntPtr, long*, int> ReadTimeDelta;
        internal static delegate* unmanaged<IntPtr, byte*, void> ReadGuid;

        // Write: a new Python object from a managed value (0 with a Python error pending).
        internal static delegate* unmanaged<IntPtr, long, IntPtr> WriteTpo;
        internal static delegate* unmanaged<int, IntPtr> WriteBool;
        internal static delegate* unmanaged<int, IntPtr> WriteLong;
        internal static delegate* unmanaged<uint, IntPtr> WriteULong;
        internal static delegate* unmanaged<long, IntPtr> WriteLongLong;
        internal static delegate* unmanaged<ulong, IntPtr> WriteULongLong;
        internal static delegate* unmanaged<double, IntPtr> WriteDouble;
        internal static delegate* unmanaged<uint*, IntPtr> WriteDecimal;
        internal static delegate* unmanaged<long*, IntPtr> WriteDateTime;
        internal static delegate* unmanaged<long*, IntPtr> WriteDateTimeOffset;
        internal static delegate* unmanaged<long, IntPtr> WriteTimeDelta;
        internal static delegate* unmanaged<char*, int, long, IntPtr> WriteTimeZone;
        internal static delegate* unmanaged<byte*, IntPtr> WriteGuid;
        internal static delegate* unmanaged<ushort, IntPtr> WriteChar;

        // Buffer: a lent buffer-protocol object read in place.
        internal static delegate* unmanaged<int> BufferSize;
        internal static delegate* unmanaged<void*, void> BufferCreate;
        internal static delegate* unmanaged<IntPtr, void*, PyBytesArg*, int> BufferRead;
        internal static delegate* unmanaged<void*, void> BufferRelease;

        // Iter, ucol, olist, oseq: walking, reading and filling Python collections.
        internal static delegate* unmanaged<IntPtr, IntPtr*, VariantArg*, int> IterNext;
        internal static delegate* unmanaged<IntPtr, int> ListLength;
        internal static delegate* unmanaged<IntPtr, long> ListLongLength;
        internal static delegate* unmanaged<IntPtr, int, int> ListRemoveAt;
        internal static delegate* unmanaged<IntPtr, int> ListClear;
        internal static delegate* unmanaged<IntPtr, int> SequenceLength;
        internal static delegate* unmanaged<IntPtr, long> SequenceLongLength;
        internal static delegate* unmanaged<IntPtr, IntPtr> GetEnumerator;
        internal static delegate* unmanaged<IntPtr, int> ObjectLength;
        internal static delegate* unmanaged<int, IntPtr*, IntPtr*> CreateFastList;
        internal static delegate* unmanaged<long, IntPtr*, IntPtr*> CreateFastLongList;
        internal static delegate* unmanaged<IntPtr, IntPtr*, int*, char**, int> GetUnicodeBytes;
        internal static delegate* unmanaged<IntPtr, int, VariantArg*, int> ListGetItem;
        internal static delegate* unmanaged<IntPtr, int, IntPtr, int> ListSetItem;
        internal static delegate* unmanaged<IntPtr, IntPtr, int> ListAdd;
        internal static delegate* unmanaged<IntPtr, int, IntPtr, int> ListInsert;
        internal static delegate* unmanaged<IntPtr, IntPtr, int> ListRemove;
        internal static delegate* unmanaged<IntPtr, IntPtr, int> ListContains;
        internal static delegate* unmanaged<IntPtr, IntPtr, int> ListIndexOf;
        internal static delegate* unmanaged<IntPtr*, int, IntPtr, void> SetFastItem;
        internal static delegate* unmanaged<IntPtr, IntPtr> WriteClrIList;
        internal static delegate* unmanaged<IntPtr, IntPtr> WriteClrArrayList;
        internal static delegate* unmanaged<IntPtr, IntPtr> WriteClrArray;
        internal static delegate* unmanaged<IntPtr, int, VariantArg*, int> SequenceGetItem;
        internal static delegate* unmanaged<IntPtr, IntPtr, int> SequenceContains;
        internal static delegate* unmanaged<IntPtr, IntPtr, int> SequenceIndexOf;

        // Rawio: a Python byte stream read, written, sought and closed.
        internal static delegate* unmanaged<IntPtr, void*, int, int> StreamWrite;
        internal static delegate* unmanaged<IntPtr, int, int> StreamWriteByte;
        internal static delegate* unmanaged<IntPtr, void*, int, int> StreamRead;
        internal static delegate* unmanaged<IntPtr, int> StreamReadByte;
        internal static delegate* unmanaged<IntPtr, long, int, long> StreamSeek;
        internal static delegate* unmanaged<IntPtr, int> StreamFlush;
        internal static delegate* unmanaged<IntPtr, void> StreamClose;
        internal static delegate* unmanaged<IntPtr, int> StreamReadable;
        internal static delegate* unmanaged<IntPtr, int> StreamWritable;
        internal static delegate* unmanaged<IntPtr, int> StreamSeekable;
        internal static delegate* unmanaged<IntPtr, long> StreamTell;
        internal static delegate* unmanaged<IntPtr, long> StreamLength;

        /// <summary>Takes the slots out of the table of tables handed over at start-up.</summary>
        internal static void Load(IntPtr tables)
        {
            IntPtr* all = (IntPtr*)tables;
            if (all == null) throw new ArgumentNullException(nameof(tables));
            IntPtr* read = (IntPtr*)all[0], write = (IntPtr*)all[1], buffer = (IntPtr*)all[2];

            ReadString = (delegate* unmanaged<IntPtr, PyStringArg*, int>)read[0];
            ReadBool = (delegate* unmanaged<IntPtr, int>)read[1];
            ReadVersLong = (delegate* unmanaged<IntPtr, long*, int>)read[2];
            ReadDouble = (delegate* unmanaged<IntPtr, double*, int>)read[3];
            ReadDecimal = (delegate* unmanaged<IntPtr, uint*, int>)read[4];
            ReadDecimalTuple = (delegate* unmanaged<IntPtr, uint*, int>)read[5];
            ReadVersDateTime = (delegate* unmanaged<IntPtr, long*, int>)read[6];
            ReadVersDate = (delegate* unmanaged<IntPtr, long*, int>)read[7];
            ReadVersTime = (delegate* unmanaged<IntPtr, long*, int>)read[8];
            ReadTimeDelta = (delegate* unmanaged<IntPtr, long*, int>)read[9];
            ReadGuid = (delegate* unmanaged<IntPtr, byte*, void>)read[10];

            WriteTpo = (delegate* unmanaged<IntPtr, long, IntPtr>)write[0];
            WriteBool = (delegate* unmanaged<int, IntPtr>)write[1];
            WriteLong = (delegate* unmanaged<int, IntPtr>)write[2];
            WriteULong = (delegate* unmanaged<uint, IntPtr>)write[3];
            WriteLongLong = (delegate* unmanaged<long, IntPtr>)write[4];
            WriteULongLong = (delegate* unmanaged<ulong, IntPtr>)write[5];
            WriteDouble = (delegate* unmanaged<double, IntPtr>)write[6];
            WriteDecimal = (delegate* unmanaged<uint*, IntPtr>)write[7];
            WriteDateTime = (delegate* unmanaged<long*, IntPtr>)write[8];
            WriteDateTimeOffset = (delegate* unmanaged<long*, IntPtr>)write[9];
            WriteTimeDelta = (delegate* unmanaged<long, IntPtr>)write[10];
            WriteTimeZone = (delegate* unmanaged<char*, int, long, IntPtr>)write[11];
            WriteGuid = (delegate* unmanaged<byte*, IntPtr>)write[12];
            WriteChar = (delegate* unmanaged<ushort, IntPtr>)write[13];

            BufferSize = (delegate* unmanaged<int>)buffer[0];
            BufferCreate = (delegate* unmanaged<void*, void>)buffer[1];
            BufferRead = (delegate* unmanaged<IntPtr, void*, PyBytesArg*, int>)buffer[2];
            BufferRelease = (delegate* unmanaged<void*, void>)buffer[3];

            IntPtr* iter = (IntPtr*)all[4], ucol = (IntPtr*)all[5], olist = (IntPtr*)all[6], oseq = (IntPtr*)all[7];
            IterNext = (delegate* unmanaged<IntPtr, IntPtr*, VariantArg*, int>)iter[0];
            ListLength = (delegate* unmanaged<IntPtr, int>)ucol[0];
            ListLongLength = (delegate* unmanaged<IntPtr, long>)ucol[1];
            ListRemoveAt = (delegate* unmanaged<IntPtr, int, int>)ucol[2];
            ListClear = (delegate* unmanaged<IntPtr, int>)ucol[3];
            SequenceLength = (delegate* unmanaged<IntPtr, int>)ucol[4];
            SequenceLongLength = (delegate* unmanaged<IntPtr, long>)ucol[5];
            GetEnumerator = (delegate* unmanaged<IntPtr, IntPtr>)ucol[6];
            ObjectLength = (delegate* unmanaged<IntPtr, int>)ucol[7];
            CreateFastList = (delegate* unmanaged<int, IntPtr*, IntPtr*>)ucol[8];
            CreateFastLongList = (delegate* unmanaged<long, IntPtr*, IntPtr*>)ucol[9];
            GetUnicodeBytes = (delegate* unmanaged<IntPtr, IntPtr*, int*, char**, int>)ucol[10];
            ListGetItem = (delegate* unmanaged<IntPtr, int, VariantArg*, int>)olist[0];
            ListSetItem = (delegate* unmanaged<IntPtr, int, IntPtr, int>)olist[1];
            ListAdd = (delegate* unmanaged<IntPtr, IntPtr, int>)olist[2];
            ListInsert = (delegate* unmanaged<IntPtr, int, IntPtr, int>)olist[3];
            ListRemove = (delegate* unmanaged<IntPtr, IntPtr, int>)olist[4];
            ListContains = (delegate* unmanaged<IntPtr, IntPtr, int>)olist[5];
            ListIndexOf = (delegate* unmanaged<IntPtr, IntPtr, int>)olist[6];
            SetFastItem = (delegate* unmanaged<IntPtr*, int, IntPtr, void>)olist[7];
            WriteClrIList = (delegate* unmanaged<IntPtr, IntPtr>)olist[8];
            WriteClrArrayList = (delegate* unmanaged<IntPtr, IntPtr>)olist[9];
            WriteClrArray = (delegate* unmanaged<IntPtr, IntPtr>)olist[10];
            SequenceGetItem = (delegate* unmanaged<IntPtr, int, VariantArg*, int>)oseq[0];
            SequenceContains = (delegate* unmanaged<IntPtr, IntPtr, int>)oseq[1];
            SequenceIndexOf = (delegate* unmanaged<IntPtr, IntPtr, int>)oseq[2];

            IntPtr* rawio = (IntPtr*)all[8];
            StreamWrite = (delegate* unmanaged<IntPtr, void*, int, int>)rawio[0];
            StreamWriteByte = (delegate* unmanaged<IntPtr, int, int>)rawio[1];
            StreamRead = (delegate* unmanaged<IntPtr, void*, int, int>)rawio[2];
            StreamReadByte = (delegate* unmanaged<IntPtr, int>)rawio[3];
            StreamSeek = (delegate* unmanaged<IntPtr, long, int, long>)rawio[4];
            StreamFlush = (delegate* unmanaged<IntPtr, int>)rawio[5];
            StreamClose = (delegate* unmanaged<IntPtr, void>)rawio[6];
            StreamReadable = (delegate* unmanaged<IntPtr, int>)rawio[7];
            StreamWritable = (delegate* unmanaged<IntPtr, int>)rawio[8];
            StreamSeekable = (delegate* unmanaged<IntPtr, int>)rawio[9];
            StreamTell = (delegate* unmanaged<IntPtr, long>)rawio[10];
            StreamLength = (delegate* unmanaged<IntPtr, long>)rawio[11];
        }

        /// <summary>A slot the native module left empty.</summary>
        internal static void Require(void* slot, string name)
        {
            if (slot == null) throw new InvalidOperationException($"The callback '{name}' is not available.");
        }
    }
}
