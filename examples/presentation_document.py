"""Walks the document road: make presentations through the factory, read one back from its saved
bytes with load options, sign one, and keep bytes in the library's own memory stream."""
import datetime
import io

import zelkor.bytepipe as bp
import zelkor.zeduva as z

factory = z.PresentationFactory.instance
presentation = factory.create_presentation()
presentation.current_date_time = datetime.datetime(2026, 12, 19, 9, 0)
print("created", type(presentation).__name__, presentation.current_date_time)

options = z.LoadOptions(z.LoadFormat.PPTX)
options.password = None
options.blob_management_options = z.BlobManagementOptions()
options.blob_management_options.max_blobs_bytes_in_memory = 64 << 20
source = z.InterruptionTokenSource()
options.interruption_token = source.token
saved = io.BytesIO()
presentation.save(saved, z.export.SaveFormat.PPTX)
loaded = factory.read_presentation(saved.getvalue(), options)
print("read", type(loaded).__name__, "with", options.load_format.name,
      "interrupted:", options.interruption_token.is_interruption_requested)

presentation.digital_signatures.add(z.DigitalSignature(b"certificate"))
print("signatures", len(presentation.digital_signatures))

wrapper = z.StreamWrapperFactory().create_memory_stream_wrapper()
wrapper.write(b"slides", 0, 6)
wrapper.seek(0, bp.SeekOrigin.BEGIN)
buffer = bytearray(6)
print("stream", wrapper.read(buffer, 0, 6), bytes(buffer))

with presentation:
    print("product", z.BuildVersionInfo.PRODUCT)
