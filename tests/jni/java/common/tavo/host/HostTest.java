package tavo.host;

import com.dravonic.xogame.decompressiongame.protocol.JniCommunicator;
import java.nio.charset.StandardCharsets;
import java.security.AlgorithmParameters;
import java.util.ArrayList;
import java.util.Base64;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.crypto.Cipher;
import javax.crypto.SecretKey;

/**
 * A Java host for the native libraries, run as "HostTest story library [report key]". Exits with 1 after
 * listing what was wrong.
 */
public final class HostTest {
    private static final List<String> failures = new ArrayList<>();

    private HostTest() {}

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        switch (arguments[0]) {
            case "calls" -> everyCallArrives();
            case "sparse" -> anOlderHostIsSurvived();
            case "hall" -> aLoginFromTheHallIsReported(arguments[2]);
            default -> failures.add("no story " + arguments[0]);
        }
        for (String failure : failures) System.out.println("FAIL: " + failure);
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    private static void expect(boolean condition, String what) {
        if (!condition) failures.add(what);
    }

    private static void expectEqual(Object actual, Object expected, String what) {
        expect(actual.equals(expected), what + "\n  expected: " + expected + "\n  actual:   " + actual);
    }

    private static List<String> lines(byte[] text) {
        return List.of(new String(text, StandardCharsets.UTF_8).split("\n", -1));
    }

    private static void everyCallArrives() {
        final List<String> answers = lines(HostProbe.callAll());
        expectEqual(Calls.take(), List.of(
            "startPage(\u5730\u56fe\uD83D\uDE00, 120)", "endPage(map, 120)", "countEvent(count, 121)",
            "buttonEvent(map/start, 122)", "commitEvent(coins, 30, true, 123)", "commitEvent(shots, 7, true, 124)",
            "commitEvent(name, text, false, 125)", "startLevel(12, 126)", "finishLevel(12, 127)",
            "failLevel(12, 128)", "levelStar(12, 3, 129)", "levelWinTime(12, 4, 130)", "levelFailTime(12, 5, 131)",
            "quitLevel(12, 132)", "fuhuo(12, 133)", "shootBallNumber(8, 9, 134)", "appUpdate(1, 135)",
            "exchangeCode(CODE)", "openQuitAlert()", "moreGame()", "getPackName()", "getChannel()", "getVerCode()",
            "commentApp()", "openRank()", "submitscore(1500)", "CloseApp()", "RemoveStartImage()",
            "showBlackPanelMak(2)", "hideFullAd()", "hideBanner()", "showBanner()", "playVideo()",
            "canPlayVideo()", "canPlayNativeAd()", "playNativeAd(860, 489, 10, 20)", "nativeAdHide()",
            "showFullScreenADDirectly(1)", "getNativeWithBanner()", "getNativeWithNgs()", "getDevAdSwitch()",
            "decAdClick()", "showFullPost()"), "the host's calls");
        expectEqual(answers.subList(0, 8), List.of(
            "getPackageName=com.tavo.\u6e38\u620f\uD83D\uDE00", "getChannelCode=store", "getVerCode=37",
            "canplayvedio=1", "canPlayNativeAd=3", "getNativeWithBanner=4", "getNativeWithNgs=5",
            "getDevAdSwitch=6"), "the host's answers");
    }

    private static void anOlderHostIsSurvived() {
        // Twice: nothing may be left pending after the first round.
        for (int round = 0; round < 2; ++round) {
            final List<String> answers = lines(HostProbe.callAll());
            expectEqual(Calls.take(), List.of("submitscore(1500)"), "the calls that an older host can take");
            expectEqual(answers.subList(0, 8), List.of("getPackageName=", "getChannelCode=", "getVerCode=",
                "canplayvedio=0", "canPlayNativeAd=0", "getNativeWithBanner=0", "getNativeWithNgs=0",
                "getDevAdSwitch=0"), "what a missing or throwing method answers");
            for (String line : List.of("log: startPage error", "log: getVerCode error",
                     "log: Java exception: java.lang.IllegalStateException: no video today",
                     "log: Java exception: java.lang.UnsupportedOperationException: no package",
                     "log: Java exception: java.lang.RuntimeException: no banner",
                     "log: Java exception: java.lang.IllegalArgumentException: rank board offline",
                     "log: Can not find method RemoveStartImage...")) {
                expect(answers.contains(line), "no line \"" + line + "\" in " + answers);
            }
        }
    }

    private static void aLoginFromTheHallIsReported(String key) throws Exception {
        final StringBuilder deep = new StringBuilder();
        for (int i = 0; i < 100000; ++i) deep.append('[');
        final String login = "{\"resultCode\":0,\"openId\":\"player-1\",\"openKey\":\"k\",\"headUrl\":\"ftp://none\","
            + "\"nick\":\"\\\"Q\\\" \uD83D\uDE00\"}";
        final Thread hall = new Thread(() -> {
            for (String text : List.of("not json", deep.toString(), envelope("ShareResponse", "{\"resultCode\":0}"),
                     envelope("LoginTicketResponse", login))) {
                JniCommunicator.nativeInvokeGame(text);
            }
        }, "hall");
        hall.start();
        hall.join();

        final List<String> threads = Calls.threads();
        final List<String> calls = Calls.take();
        expectEqual(calls.size(), 1, "requests to the hall: " + calls);
        if (calls.isEmpty()) return;
        expectEqual(threads, List.of("hall"), "the threads that sent the requests");
        final Matcher upload = Pattern.compile(
            "invokeXoGame\\(\\{\"protocolName\":\"UploadLogRequest\",\"protocolParam\":"
            + "\"\\{\\\\\"buf10\\\\\":\\\\\"([A-Za-z0-9+/=]+)\\\\\"\\}\",\"protocolVersion\":\"1\\.6\"\\}\\)")
            .matcher(calls.get(0));
        expect(upload.matches(), "not an upload request: " + calls.get(0));
        if (!upload.matches()) return;

        final byte[] keyBytes = key.getBytes(StandardCharsets.US_ASCII);
        final Cipher cipher = Cipher.getInstance("AES/CBC/PKCS5Padding");
        cipher.init(Cipher.DECRYPT_MODE, rawKey(keyBytes), initialVector(keyBytes));
        final String report = new String(cipher.doFinal(Base64.getDecoder().decode(upload.group(1))),
            StandardCharsets.UTF_8);
        final Matcher fields = Pattern.compile("\\{\"infotype\":1000001,\"value1\":0,\"deliverPara\":0,"
            + "\"gameversion\":\"1\\.0\\.0\",\"elemid\":0,\"gameid\":8000441,\"uploadType\":1,\"gameType\":\"VORLA\","
            + "\"callerPkgName\":\"com\\.veltrane\\.orvalen\\.free\",\"time\":(\\d+)\\}").matcher(report);
        expect(fields.matches(), "not a login report: " + report);
        if (!fields.matches()) return;
        final long now = System.currentTimeMillis() / 1000;
        final long time = Long.parseLong(fields.group(1));
        expect(Math.abs(time - now) < 3600, "the report's time " + time + " is not now, " + now);
    }

    /** The parameter escaped once, as any JSON string. */
    private static String envelope(String name, String parameter) {
        return "{\"protocolName\":\"" + name + "\",\"protocolParam\":\""
            + parameter.replace("\\", "\\\\").replace("\"", "\\\"") + "\",\"protocolVersion\":\"1.6\"}";
    }

    /** An AES key made of these bytes as they stand. */
    private static SecretKey rawKey(final byte[] bytes) {
        return new SecretKey() {
            @Override public String getAlgorithm() { return "AES"; }
            @Override public String getFormat() { return "RAW"; }
            @Override public byte[] getEncoded() { return bytes.clone(); }
        };
    }

    /** The block cipher's initial vector, given in its encoded form: an octet string. */
    private static AlgorithmParameters initialVector(final byte[] bytes) throws Exception {
        final byte[] encoded = new byte[bytes.length + 2];
        encoded[0] = 0x04;
        encoded[1] = (byte) bytes.length;
        System.arraycopy(bytes, 0, encoded, 2, bytes.length);
        final AlgorithmParameters parameters = AlgorithmParameters.getInstance("AES");
        parameters.init(encoded);
        return parameters;
    }
}
